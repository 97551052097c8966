// The layout-drawn slider: value and offset conversions, dragging, the
// notifications its screen receives and what it draws.

#include "control_fixture.h"
#include "platform/ui/owned_window.h"
#include "toolkit/cui_slider.h"

namespace controltest {
namespace {

constexpr int kId = 40;
constexpr ColorRef kMagenta = rgb(255, 0, 255);
// A back strip 210 wide and a thumb 10 wide: 200 pixels of travel.
const Rect kBack{0, 100, 210, 110}, kThumb{0, 120, 10, 130};
const Rect kVBack{220, 0, 230, 210}, kVThumb{240, 0, 250, 10};

class CUISlider : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Dib picture = coordinatePicture(256, 256);
        picture.setValue(kThumb.left, kThumb.top, 0xFF00FF); // a transparent corner
        ASSERT_TRUE(loadLayout(layout, std::move(picture),
                               {CCUIRect("SLIDEBACK_AREA", kBack), CCUIRect("SLIDE_AREA", kThumb),
                                CCUIRect("VBACK", kVBack), CCUIRect("VTHUMB", kVThumb)}));
    }
    std::vector<Heard> take() { return std::exchange(screen.heard, {}); }
    CCUILayout layout;
};

TEST_F(CUISlider, CreationNeedsTheLayoutAndBothNames) {
    platform::OwnedWindow<CCUISlider> none;
    EXPECT_FALSE(none.CreateHorizontal(screen, kId, kMagenta));
    platform::OwnedWindow<CCUISlider> s(&layout);
    EXPECT_FALSE(s.CreateHorizontal(screen, kId, kMagenta, "SLIDEBACK_AREA", "NO_THUMB"));
    ASSERT_TRUE(s.CreateHorizontal(screen, kId, kMagenta));
    EXPECT_EQ(s.rect(), kBack);
    EXPECT_EQ(s.GetTravel(), 200);
    EXPECT_FALSE(s.CreateHorizontal(screen, kId, kMagenta)) << "exists already";
    EXPECT_EQ(layout.Picture().GetTransparentColour(), kMagenta);
    // Any other size goes back to the strip's, where the window is.
    s.move({5, 105, 400, 140});
    EXPECT_EQ(s.rect(), (Rect{5, 105, 215, 115}));
}

TEST_F(CUISlider, ValuesAndOffsets) {
    platform::OwnedWindow<CCUISlider> s(&layout);
    ASSERT_TRUE(s.CreateHorizontal(screen, kId, kMagenta));
    EXPECT_FALSE(s.SetRange(5, 5));
    ASSERT_TRUE(s.SetRange(100, 0)) << "the bounds in either order";
    EXPECT_EQ(s.GetMin(), 0);
    EXPECT_EQ(s.GetMax(), 100);
    const struct {
        int offset, value;
    } table[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {100, 50}, {199, 100}, {200, 100}};
    for (auto row : table)
        EXPECT_EQ(s.OffsetToValue(row.offset), row.value) << "offset " << row.offset;

    take();
    EXPECT_EQ(s.SetPos(50), 0);
    EXPECT_EQ(s.GetThumbOffset(), 100);
    EXPECT_EQ(s.SetPos(50), 50);
    EXPECT_EQ(s.SetPos(1000), 50);
    EXPECT_EQ(s.GetPos(), 100);
    EXPECT_EQ(s.GetThumbOffset(), 200);
    EXPECT_EQ(take(),
              (std::vector<Heard>{{kMsgHScroll, 5, 50, 0, &s}, {kMsgHScroll, 5, 100, 0, &s}}))
        << "one notification per change";
    s.SetRange(-50, 50);
    EXPECT_EQ(s.GetPos(), -50);
    EXPECT_EQ(s.GetThumbOffset(), 0);
}

TEST_F(CUISlider, DraggingMovesTheThumbAndNotifies) {
    platform::OwnedWindow<CCUISlider> s(&layout);
    ASSERT_TRUE(s.CreateHorizontal(screen, kId, kMagenta));
    ASSERT_TRUE(s.SetRange(0, 100));
    run();
    // The thumb at 0 over the strip, its magenta corner showing the strip.
    EXPECT_EQ(shown(0, 100), from(0, 100));
    EXPECT_EQ(shown(1, 100), from(1, 120));
    EXPECT_EQ(shown(50, 105), from(50, 105));
    take();

    down({6, 105}); // offset 6 - 5 = 1
    run();
    EXPECT_TRUE(s.IsDragging());
    EXPECT_EQ(ui.capture(), &s);
    EXPECT_EQ(ui.pointerConfinement(), s.screenRect());
    move({205, 105});
    move({206, 105}); // past the end: still 100, no further notification
    up({206, 105});
    run();
    EXPECT_FALSE(s.IsDragging());
    EXPECT_EQ(ui.capture(), nullptr);
    EXPECT_EQ(ui.pointerConfinement(), std::nullopt);
    EXPECT_EQ(take(),
              (std::vector<Heard>{{kMsgHScroll, 5, 1, 0, &s}, {kMsgHScroll, 5, 100, 0, &s}}));
    EXPECT_EQ(s.GetThumbOffset(), 200);
    EXPECT_EQ(shown(201, 101), from(1, 121)) << "the thumb drawn at its new place";
    EXPECT_EQ(shown(5, 105), from(5, 105)) << "and the strip where it was";

    // Losing the capture ends the drag and frees the pointer.
    down({100, 105});
    run();
    screen.setCapture();
    run();
    EXPECT_FALSE(s.IsDragging());
    EXPECT_EQ(ui.pointerConfinement(), std::nullopt);
    screen.releaseCapture();
}

TEST_F(CUISlider, VerticalSliderUsesTheVerticalScrollMessage) {
    platform::OwnedWindow<CCUISlider> s(&layout);
    ASSERT_TRUE(s.CreateVertical(screen, kId, kMagenta, "VBACK", "VTHUMB"));
    EXPECT_EQ(s.GetTravel(), 200);
    ASSERT_TRUE(s.SetRange(0, 20));
    take();
    down({225, 105}); // offset 100
    up({225, 105});
    run();
    EXPECT_EQ(take(), (std::vector<Heard>{{kMsgVScroll, 5, 10, 0, &s}}));
    EXPECT_EQ(s.GetThumbOffset(), 100);
    EXPECT_EQ(shown(221, 101), from(241, 1));
}

} // namespace
} // namespace controltest
