#pragma once
// A window system over the headless backend, a screen window that records
// what its controls tell it, and layouts made in memory from a picture whose
// every pixel says where in the picture it came from.

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/window_system.h"
#include "toolkit/cui_layout.h"
#include "toolkit/cui_writer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace controltest {

using namespace platform;

// Red x, green y, blue 7: a drawn pixel tells its source.
inline Pixel from(int x, int y) {
    return makePixel(uint8_t(x), uint8_t(y), 7);
}

inline Dib coordinatePicture(int w, int h) {
    auto dib = Dib::create(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dib->setValue(x, y, from(x, y));
    return std::move(*dib);
}

inline bool loadLayout(CCUILayout& layout, Dib picture, std::vector<CCUIRect> rects) {
    CuiFileContents c{std::move(picture), std::move(rects), {}};
    auto bytes = WriteCuiFile(c);
    return bytes && layout.LoadData(*bytes);
}

// What a control told its screen.
struct Heard {
    uint32_t message; // kMsgCommand, kMsgHScroll or kMsgVScroll
    int id;           // command: control id; scroll: the code
    int code;         // command: notification code; scroll: the value
    int64_t value;    // command: second parameter
    Window* sender;
    bool operator==(const Heard&) const = default;
};

class Screen : public Window {
public:
    std::vector<Heard> heard;
    // Runs after each command is heard, as a screen acting on it.
    std::function<void()> onHeard;
    ~Screen() override { destroy(); }

protected:
    bool onCommand(const Command& c) override {
        heard.push_back({kMsgCommand, c.id, c.code, c.value, c.sender});
        if (onHeard)
            onHeard();
        return true;
    }
    void onHScroll(int code, int pos, Window* bar) override {
        heard.push_back({kMsgHScroll, code, pos, 0, bar});
    }
    void onVScroll(int code, int pos, Window* bar) override {
        heard.push_back({kMsgVScroll, code, pos, 0, bar});
    }
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            screen.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible | kStyleClipChildren));
        screen.setBackground(rgb(255, 255, 255));
        ui.setMainWindow(&screen);
    }
    void TearDown() override { screen.destroy(); }

    void event(InputEvent::Kind k, Point p) { backend.queueEvent(InputEvent::pointer(k, p)); }
    void move(Point p) { event(InputEvent::Kind::MouseMove, p); }
    void down(Point p) { event(InputEvent::Kind::MouseDown, p); }
    void up(Point p) { event(InputEvent::Kind::MouseUp, p); }
    void run(int ms = 0) { ui.runFor(ms); }
    Pixel shown(int x, int y) { return backend.framebuffer().pixel(x, y) & 0xFFFFFF; }

    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Screen screen;
};

} // namespace controltest
