// The keyboard's place over a clickable picture: it hands the pointer to the
// screen under it at the same point, shows the screen's pixels, and Enter on
// it does what the screen gives it to do.

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "toolkit/picture_hotspot.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace platform;

// A screen as the title's are: it paints under its children and hears the
// pointer itself.
class PictureScreen : public Window {
public:
    struct Heard {
        uint32_t message;
        Point at;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    ~PictureScreen() override { destroy(); }

protected:
    bool onEraseBackground(DeviceContext& dc) override {
        // Stripes, so that a pixel tells whose paint it is.
        for (int y = 0; y < 480; y += 4)
            dc.fillRect({0, y, 640, y + 2}, Brush::solid(rgb(200, uint8_t(y / 2), 40)));
        return true;
    }
    void onMouseMove(Point p, uint32_t) override { heard.push_back({kMsgMouseMove, p}); }
    void onLeftDown(Point p, uint32_t) override { heard.push_back({kMsgLeftDown, p}); }
    void onLeftUp(Point p, uint32_t) override { heard.push_back({kMsgLeftUp, p}); }
    void onLeftDoubleClick(Point p, uint32_t) override {
        heard.push_back({kMsgLeftDoubleClick, p});
    }
};

class PictureHotspot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        ui.setMainWindow(&screen);
        ASSERT_TRUE(spot.Create(screen, [this] { ++presses; }));
    }
    void TearDown() override { screen.destroy(); }
    void key(int k, uint32_t modifiers = 0) {
        backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, k, modifiers));
        ui.runFor(0);
    }
    Pixel shown(int x, int y) { return backend.framebuffer().pixel(x, y) & 0xFFFFFF; }

    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    PictureScreen screen;
    CPictureHotspot spot;
    int presses = 0;
    const Rect area{100, 60, 300, 260};
};

TEST_F(PictureHotspot, ThePointerReachesTheScreenAtTheSamePoint) {
    spot.Place(area, "caption");
    using K = InputEvent::Kind;
    struct Case {
        bool screenWantsDoubleClicks;
        std::vector<InputEvent> events;
        std::vector<PictureScreen::Heard> heard;
    };
    const Point in{150, 123};
    const Case cases[] = {
        {false,
         {InputEvent::pointer(K::MouseMove, in), InputEvent::pointer(K::MouseDown, in),
          InputEvent::pointer(K::MouseUp, {area.left, area.bottom - 1})},
         {{kMsgMouseMove, in}, {kMsgLeftDown, in}, {kMsgLeftUp, {area.left, area.bottom - 1}}}},
        {false, {InputEvent::pointer(K::DoubleClick, in)}, {{kMsgLeftDown, in}}},
        {true, {InputEvent::pointer(K::DoubleClick, in)}, {{kMsgLeftDoubleClick, in}}},
    };
    for (const Case& c : cases) {
        screen.setWantsDoubleClicks(c.screenWantsDoubleClicks);
        OwnedWindow<CPictureHotspot> other;
        ASSERT_TRUE(other.Create(screen, [] {}));
        other.Place(area, {});
        screen.heard.clear();
        for (const InputEvent& e : c.events)
            backend.queueEvent(e);
        ui.runFor(0);
        EXPECT_EQ(ui.windowAt(in), &other);
        EXPECT_EQ(screen.heard, c.heard);
    }
    EXPECT_EQ(presses, 0) << "the pointer does not press it";
}

TEST_F(PictureHotspot, ShowsTheScreensPixelsAndTheRingInsideIt) {
    ui.runFor(0);
    const std::vector<Point> probes = {{area.left, area.top},
                                       {area.left + 1, area.top + 2},
                                       {area.left + 50, area.top + 50},
                                       {area.right - 1, area.bottom - 1}};
    std::vector<Pixel> before;
    for (Point p : probes)
        before.push_back(shown(p.x, p.y));
    spot.Place(area, "caption");
    screen.invalidate();
    ui.runFor(0);
    for (size_t i = 0; i < probes.size(); ++i)
        EXPECT_EQ(shown(probes[i].x, probes[i].y), before[i]) << i;
    key(kKeyTab);
    ASSERT_TRUE(spot.hasFocus());
    EXPECT_NE(shown(area.left, area.top), before[0]) << "the ring frames the picture";
    EXPECT_EQ(shown(area.left + 50, area.top + 50), before[2]) << "the picture shows inside it";
}

TEST_F(PictureHotspot, EnterDoesWhatTheClickDoes) {
    spot.Place(area, "Ένας ναός");
    EXPECT_EQ(spot.accessibleLabel(), "Εικόνα, Ένας ναός");
    key(kKeyTab);
    ASSERT_TRUE(spot.hasFocus());
    key(kKeyEnter);
    key(kKeySpace);
    EXPECT_EQ(presses, 2);
    spot.Place(area, {});
    EXPECT_EQ(spot.accessibleLabel(), "Εικόνα");
}

TEST_F(PictureHotspot, NoAreaNoPlaceForTheKeyboard) {
    spot.Place(area, "caption");
    spot.Place({}, "caption");
    EXPECT_FALSE(spot.isShown());
    key(kKeyTab);
    EXPECT_FALSE(spot.hasFocus());
    key(kKeyEnter);
    EXPECT_EQ(presses, 0);
    // Shown again where the picture went.
    const Rect moved = area.offset(40, 10);
    spot.Place(moved, "caption");
    EXPECT_EQ(spot.rect(), moved);
    EXPECT_EQ(ui.windowAt({moved.right - 1, moved.bottom - 1}), &spot);
}

} // namespace
