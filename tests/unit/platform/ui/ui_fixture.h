#pragma once
// A window system over the headless backend with the virtual clock, and a
// window that writes what it receives into a shared log.

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/window_system.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

using namespace platform;

struct Log {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    std::string joined() const {
        std::string out;
        for (const auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void clear() { lines.clear(); }
};

inline std::string pt(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

class Probe : public Window {
public:
    Probe(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    ~Probe() override { destroy(); }

    std::function<void(Point)> leftDown;
    std::function<void(Point)> leftUp;
    std::function<void(uint32_t)> timer;
    std::function<bool(const Command&)> command;
    std::function<bool(int)> dialogKey;
    std::optional<ColorRef> paintColor;
    bool logPaint = false; // erase and paint go to the log only when asked

protected:
    void onDestroy() override { log_.add(name_ + ".destroy"); }
    void onMouseMove(Point p, uint32_t) override { log_.add(name_ + ".move@" + pt(p)); }
    void onLeftDown(Point p, uint32_t) override {
        log_.add(name_ + ".down@" + pt(p));
        if (leftDown)
            leftDown(p);
    }
    void onLeftUp(Point p, uint32_t) override {
        log_.add(name_ + ".up@" + pt(p));
        if (leftUp)
            leftUp(p);
    }
    void onLeftDoubleClick(Point p, uint32_t) override { log_.add(name_ + ".dbl@" + pt(p)); }
    void onTimer(uint32_t id) override {
        log_.add(name_ + ".timer" + std::to_string(id));
        if (timer)
            timer(id);
    }
    bool onCommand(const Command& c) override {
        log_.add(name_ + ".command" + std::to_string(c.id) + "=" + std::to_string(c.value));
        return command ? command(c) : true;
    }
    bool onSysCommand(int c, int64_t param) override {
        log_.add(name_ + ".sys" + std::to_string(c) + ":" + std::to_string(param));
        return Window::onSysCommand(c, param);
    }
    void onCaptureLost(Window* next) override {
        log_.add(name_ + ".lost" + (next ? "" : "(none)"));
    }
    void onSetFocus(Window*) override { log_.add(name_ + ".focus"); }
    void onKillFocus(Window*) override { log_.add(name_ + ".blur"); }
    bool onKeyDown(int key) override {
        log_.add(name_ + ".key" + std::to_string(key));
        return true;
    }
    bool onChar(char32_t c) override {
        log_.add(name_ + ".char" + std::to_string(unsigned(c)));
        return true;
    }
    bool onEraseBackground(DeviceContext& dc) override {
        if (logPaint)
            log_.add(name_ + ".erase");
        return Window::onEraseBackground(dc);
    }
    void onPaint(DeviceContext& dc, const Rect&) override {
        if (logPaint)
            log_.add(name_ + ".paint");
        if (paintColor)
            dc.fillRect(clientRect(), Brush::solid(*paintColor));
    }
    bool onDialogKey(int key) override { return dialogKey ? dialogKey(key) : false; }
    bool onDeviceChange(uint32_t event, const DeviceReport* r) override {
        log_.add(name_ + ".device" + std::to_string(event) + ":" +
                 std::to_string(r ? r->unitMask : 0));
        return true;
    }

private:
    std::string name_;
    Log& log_;
};

class UiTest : public ::testing::Test {
protected:
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Log log;

    void event(InputEvent e) { backend.queueEvent(e); }
    void click(Point p) {
        event(InputEvent::pointer(InputEvent::Kind::MouseDown, p));
        event(InputEvent::pointer(InputEvent::Kind::MouseUp, p));
    }
    // Runs everything queued so far, then `ms` of virtual time.
    void run(int ms = 0) { ui.runFor(ms); }
};

} // namespace uitest
