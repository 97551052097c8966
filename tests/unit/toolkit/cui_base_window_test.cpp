// What every layout-drawn control shares: no window without a loaded layout,
// the layout fixed once the window exists, the double-buffer switches and
// the palette it takes part with.

#include "control_fixture.h"
#include "platform/ui/owned_window.h"
#include "toolkit/cui_button.h"

namespace controltest {
namespace {

TEST_F(ControlTest, BaseWindowNeedsALoadedLayoutAndAnswersItsPalette) {
    CCUILayout eightBit;
    std::vector<RgbQuad> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
    auto picture = Dib::create(64, 32, 8, colours);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            picture->setValue(x, y, uint32_t(x < 32 ? 10 : 200));
    ASSERT_TRUE(loadLayout(eightBit, std::move(*picture), {}));

    CCUILayout unloaded;
    platform::OwnedWindow<CCUIButton> b(&unloaded);
    EXPECT_FALSE(b.CreateRects(screen, 1, {0, 0, 32, 32}, {32, 0, 64, 32}));
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(b.GetSerfPalette(), nullptr);
    EXPECT_TRUE(b.SetLayout(&eightBit));
    ASSERT_TRUE(b.CreateRects(screen, 1, {0, 0, 32, 32}, {32, 0, 64, 32}));
    EXPECT_FALSE(b.SetLayout(&unloaded)) << "fixed while the window exists";
    EXPECT_EQ(b.GetLayout(), &eightBit);
    EXPECT_TRUE(b.IsCreated());
    EXPECT_TRUE(b.IsActive());
    ASSERT_NE(b.GetSerfPalette(), nullptr);
    EXPECT_EQ(b.GetSerfPalette(), eightBit.Picture().GetPalette());

    // Double buffering: switched only while allowed; it draws the same.
    EXPECT_TRUE(b.AllowDoubleBuffer(false)) << "allowed when made";
    EXPECT_FALSE(b.SetDoubleBuffered(true));
    EXPECT_FALSE(b.IsDoubleBuffered());
    EXPECT_FALSE(b.AllowDoubleBuffer(true));
    EXPECT_FALSE(b.SetDoubleBuffered(true));
    EXPECT_TRUE(b.IsDoubleBuffered());
    b.SetState(CCUIButton::kPressed);
    EXPECT_EQ(shown(5, 5), makePixel(100, 55, 200));
    b.SetState(CCUIButton::kNormal);
    EXPECT_EQ(shown(5, 5), makePixel(5, 245, 10));

    b.destroy();
    EXPECT_FALSE(b.IsCreated());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(b.SetLayout(&unloaded));
}

} // namespace
} // namespace controltest
