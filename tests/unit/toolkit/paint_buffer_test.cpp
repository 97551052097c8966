// Off-screen pictures of the layout-drawn controls: no larger than what the
// window can show, however large the rectangle the layout gives.

#include "control_fixture.h"
#include "platform/ui/owned_window.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_slider.h"
#include "toolkit/cui_tracker.h"
#include "toolkit/paint_buffer.h"

#include <functional>
#include <memory>

namespace controltest {
namespace {

TEST(PaintBuffer, CoversTheClientCutToWhatTheTargetReachesAndTheArea) {
    Surface screen(640, 480);
    const struct {
        const char* what;
        Point origin; // where the control's 0, 0 lies on the screen
        Rect client, area, shown;
    } cases[] = {
        {"inside the screen", {10, 20}, {0, 0, 100, 50}, {}, {0, 0, 100, 50}},
        {"the area painted", {10, 20}, {0, 0, 100, 50}, {5, 6, 30, 70}, {5, 6, 30, 50}},
        {"a layout's largest rectangle", {180, 398}, {0, 0, 65355, 65137}, {}, {0, 0, 460, 82}},
        {"largest and an area",
         {180, 398},
         {0, 0, 65355, 65137},
         {400, 0, 9000, 9000},
         {400, 0, 460, 82}},
        {"left of and above the screen",
         {-1000, -2000},
         {0, 0, 1100, 2100},
         {},
         {1000, 2000, 1100, 2100}},
        {"off the screen", {700, 0}, {0, 0, 100, 50}, {}, {}},
        {"an area beside the client", {0, 0}, {0, 0, 100, 50}, {200, 0, 300, 50}, {}},
    };
    for (const auto& c : cases) {
        DeviceContext dc(screen);
        dc.setOrigin(c.origin);
        CPaintBuffer buffer(dc, c.client, c.area);
        EXPECT_EQ(buffer.Shown(), c.shown) << c.what;
        EXPECT_EQ(buffer.IsEmpty(), c.shown.isEmpty()) << c.what;
        EXPECT_EQ(buffer.Dc().surface().size(), c.shown.size()) << c.what;
    }
}

TEST(PaintBuffer, DrawsInTheControlsCoordinatesAndCopiesBothWays) {
    Surface screen(64, 48);
    DeviceContext dc(screen);
    dc.setOrigin({40, 30});
    dc.fillRect({0, 0, 24, 18}, Brush::solid(rgb(0, 0, 255)));
    CPaintBuffer buffer(dc, {0, 0, 1000, 1000}, {});
    ASSERT_EQ(buffer.Shown(), (Rect{0, 0, 24, 18}));
    buffer.CopyFrom(dc);
    EXPECT_EQ(buffer.Dc().getPixel({3, 3}) & 0xFFFFFF, Pixel(0x0000FF));
    buffer.Dc().fillRect({10, 10, 12, 12}, Brush::solid(rgb(255, 0, 0)));
    buffer.CopyTo(dc);
    EXPECT_EQ(screen.pixel(50, 40) & 0xFFFFFF, Pixel(0xFF0000));
    EXPECT_EQ(screen.pixel(49, 40) & 0xFFFFFF, Pixel(0x0000FF));
}

// Every double-buffered control placed at a layout rectangle that runs to
// 65535 draws the part of its picture that is on the screen.
class HugeControls : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(loadLayout(layout, coordinatePicture(640, 480),
                               {CCUIRect("HUGE", kHuge), CCUIRect("THUMB", {0, 0, 10, 10}),
                                CCUIRect("THUMB_HI", {10, 0, 20, 10})}));
    }
    static constexpr Rect kHuge{600, 440, 65535, 65535};
    CCUILayout layout;
};

TEST_F(HugeControls, ShowTheirPictureOnTheScreen) {
    const struct {
        const char* what;
        std::function<std::unique_ptr<Window>(CCUILayout&, Window&)> make;
    } controls[] = {
        {"slider",
         [](CCUILayout& l, Window& parent) -> std::unique_ptr<Window> {
             auto s = std::make_unique<platform::OwnedWindow<CCUISlider>>(&l);
             if (!s->CreateHorizontal(parent, 1, rgb(255, 0, 255), "HUGE", "THUMB"))
                 return nullptr;
             return s;
         }},
        {"scroll tracker",
         [](CCUILayout& l, Window& parent) -> std::unique_ptr<Window> {
             auto t = std::make_unique<platform::OwnedWindow<CCUITracker>>();
             if (!t->Create(kStyleChild | kStyleVisible | CCUITracker::kVertical, &l, parent, 2,
                            "HUGE", "HUGE", "THUMB", "THUMB_HI"))
                 return nullptr;
             return t;
         }},
        {"double-buffered button",
         [](CCUILayout& l, Window& parent) -> std::unique_ptr<Window> {
             auto b = std::make_unique<platform::OwnedWindow<CCUIButton>>(&l);
             b->SetDoubleBuffered(true);
             if (!b->CreateNamed(parent, 3, "HUGE", "HUGE"))
                 return nullptr;
             return b;
         }},
    };
    for (const auto& c : controls) {
        screen.invalidate();
        std::unique_ptr<Window> control = c.make(layout, screen);
        ASSERT_NE(control, nullptr) << c.what;
        EXPECT_EQ(control->rect(), kHuge) << c.what;
        run();
        // Clear of the thumb, each pixel shows where it lies in the picture.
        for (Point p : {Point{620, 455}, Point{639, 479}, Point{615, 470}})
            EXPECT_EQ(shown(p.x, p.y), from(p.x, p.y)) << c.what << " at " << p.x << "," << p.y;
        control->destroy();
    }
}

} // namespace
} // namespace controltest
