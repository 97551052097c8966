#include "platform/gfx/device_context.h"
#include "platform/gfx/palette.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Palette, StockPaletteHoldsTheTwentyStaticColours) {
    const Palette& p = *defaultPalette();
    ASSERT_EQ(p.size(), 20);
    EXPECT_EQ(p.entries()[0], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(p.entries()[7], (PaletteEntry{192, 192, 192, 0}));
    EXPECT_EQ(p.entries()[17], (PaletteEntry{255, 0, 255, 0}));
    EXPECT_EQ(p.entries()[19], (PaletteEntry{255, 255, 255, 0}));
}

TEST(Palette, NearestEntryAndReferenceKinds) {
    Palette p({{10, 10, 10, 0}, {200, 0, 0, 0}, {0, 0, 200, 0}, {200, 0, 0, 0}});
    EXPECT_EQ(p.nearestIndex(250, 20, 10), 1) << "first of equal entries";
    EXPECT_EQ(p.nearestIndex(0, 0, 0), 0);
    EXPECT_EQ(p.resolve(paletteRgb(19, 43, 99)), makePixel(10, 10, 10));
    EXPECT_EQ(p.resolve(paletteRgb(30, 10, 180)), makePixel(0, 0, 200));
    EXPECT_EQ(p.resolve(paletteIndex(2)), makePixel(0, 0, 200));
    EXPECT_EQ(p.resolve(paletteIndex(99)), makePixel(10, 10, 10)) << "out of range: entry 0";
    EXPECT_EQ(p.resolve(rgb(1, 2, 3)), makePixel(1, 2, 3)) << "plain RGB is exact";
    EXPECT_EQ(Palette().nearestIndex(1, 2, 3), -1);
}

TEST(Palette, EntriesCanBeReadWrittenAndResized) {
    Palette p({{1, 1, 1, 0}, {2, 2, 2, 0}});
    EXPECT_EQ(p.setEntries(1, {{9, 9, 9, kPaletteNoCollapse}, {8, 8, 8, 0}}), 1);
    EXPECT_EQ(p.entries(1, 5), (std::vector<PaletteEntry>{{9, 9, 9, kPaletteNoCollapse}}));
    EXPECT_TRUE(p.entries(2, 1).empty());
    EXPECT_TRUE(p.resize(4));
    EXPECT_EQ(p.entries()[3], PaletteEntry{});
    EXPECT_FALSE(p.resize(-1));
}

TEST(Palette, RealisingChangesNoColourAndFeedsTheSystemPalette) {
    auto mine = std::make_shared<const Palette>(
        std::vector<PaletteEntry>{{1, 2, 3, kPaletteNoCollapse}, {4, 5, 6, 0}});
    Surface s(4, 4);
    DeviceContext dc(s);
    EXPECT_EQ(dc.selectPalette(mine, true), nullptr);
    EXPECT_EQ(dc.realizePalette(), 0);
    auto before = systemPaletteEntries();
    EXPECT_NE(before[10], (PaletteEntry{1, 2, 3, 0})) << "background realisation changes nothing";

    dc.selectPalette(mine, false);
    EXPECT_EQ(dc.realizePalette(), 0);
    auto sys = systemPaletteEntries();
    ASSERT_EQ(sys.size(), 256u);
    EXPECT_EQ(sys[0], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(sys[10], (PaletteEntry{1, 2, 3, 0}));
    EXPECT_EQ(sys[11], (PaletteEntry{4, 5, 6, 0}));
    EXPECT_EQ(sys[12], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(sys[246], (PaletteEntry{255, 251, 240, 0}));
    EXPECT_EQ(sys[255], (PaletteEntry{255, 255, 255, 0}));
}

TEST(Palette, ContextsResolvePaletteColoursThroughTheSelectedPalette) {
    Surface s(2, 1);
    DeviceContext dc(s);
    // With no palette selected the stock palette decides: navy is nearest.
    dc.fillRect({0, 0, 1, 1}, Brush::solid(paletteRgb(19, 43, 99)));
    EXPECT_EQ(s.pixel(0, 0), makePixel(0, 0, 128));
    auto p =
        std::make_shared<const Palette>(std::vector<PaletteEntry>{{20, 40, 100, 0}, {0, 0, 0, 0}});
    dc.selectPalette(p, true);
    dc.fillRect({1, 0, 2, 1}, Brush::solid(paletteRgb(19, 43, 99)));
    EXPECT_EQ(s.pixel(1, 0), makePixel(20, 40, 100));
    dc.setTextColor(paletteIndex(1));
    EXPECT_EQ(dc.resolve(dc.textColor()), kBlackPixel);
}

} // namespace
} // namespace platform
