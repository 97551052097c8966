#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Font, TitleFacesResolveToInstalledFontsWithGreek) {
    for (const char* face : {"Arial", "MS Sans Serif", "No Such Face At All"}) {
        FontPtr f = Font::create({.face = face, .height = -16, .charset = 161});
        ASSERT_TRUE(f) << face;
        EXPECT_FALSE(f->filePath().empty()) << face;
        const Glyph& alpha = f->glyph(U'α');
        const Glyph& notdef = f->glyph(0x10FFFD);
        EXPECT_GT(alpha.width, 0) << face;
        EXPECT_NE(alpha.coverage, notdef.coverage) << face << ": Greek drawn as a missing glyph";
    }
}

TEST(Font, NegativeHeightIsCharacterHeightPositiveIsCell) {
    FontPtr chr = Font::create({.face = "Arial", .height = -20});
    FontPtr cell = Font::create({.face = "Arial", .height = 20});
    ASSERT_TRUE(chr && cell);
    EXPECT_EQ(cell->metrics().height, 20);
    EXPECT_GT(chr->metrics().height, 20) << "the cell adds the internal leading";
    EXPECT_EQ(chr->metrics().height - chr->metrics().internalLeading, 20);
    EXPECT_EQ(chr->metrics().ascent + chr->metrics().descent, chr->metrics().height);
    EXPECT_GT(chr->textWidth("Θρησκείες"), cell->textWidth("Θρησκείες"));
}

TEST(Font, BoldIsWiderAndItalicDiffers) {
    FontPtr normal = Font::create({.face = "Arial", .height = -16});
    FontPtr bold = Font::create({.face = "Arial", .height = -16, .weight = 700});
    FontPtr italic = Font::create({.face = "Arial", .height = -16, .italic = true});
    ASSERT_TRUE(normal && bold && italic);
    EXPECT_GT(bold->textWidth("Θρησκείες του κόσμου"), normal->textWidth("Θρησκείες του κόσμου"));
    EXPECT_NE(italic->glyph(U'Ι').coverage, normal->glyph(U'Ι').coverage);
}

TEST(Font, PointSizesScaleWithTheLogicalResolution) {
    EXPECT_EQ(logicalDpi(), 96);
    EXPECT_EQ(pointSizeToHeight(120), -16);
    EXPECT_EQ(pointSizeToHeight(100), -13);
    setLogicalDpi(120);
    EXPECT_EQ(pointSizeToHeight(120), -20);
    setLogicalDpi(96);
}

TEST(Font, TextOutPaintsInTheTextColourOnlyInsideTheClip) {
    Surface s(80, 30);
    s.fill(0x00FF00);
    DeviceContext dc(s);
    dc.selectFont(Font::create({.face = "Arial", .height = -20}));
    dc.setTextColor(rgb(0, 0, 255));
    dc.setBkMode(BackgroundMode::Transparent);
    dc.selectClipRect(Rect{0, 0, 40, 30});
    ASSERT_TRUE(dc.textOut({2, 2}, "ΑΒΓΔΕ"));
    int blue = 0, outside = 0, green = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            Pixel p = s.pixel(x, y);
            blue += p == 0x0000FF;
            green += p == 0x00FF00;
            outside += x >= 40 && p != 0x00FF00;
        }
    EXPECT_GT(blue, 20);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(green, 80 * 30 / 2) << "transparent mode leaves the background";

    // Opaque mode fills the text's cell with the background colour.
    Surface o(80, 30);
    DeviceContext od(o);
    od.selectFont(Font::create({.face = "Arial", .height = -20}));
    od.setBkColor(rgb(255, 255, 255));
    od.setTextColor(rgb(0, 0, 0));
    Size ext = od.textExtent("ab");
    od.textOut({0, 0}, "ab");
    EXPECT_EQ(o.pixel(0, 0), kWhitePixel);
    EXPECT_EQ(o.pixel(ext.cx - 1, ext.cy - 1), kWhitePixel);
    EXPECT_EQ(o.pixel(ext.cx, 0), kBlackPixel) << "nothing beyond the cell";
}

TEST(Font, ContextWithoutFontUsesTheSystemFont) {
    Surface s(10, 10);
    DeviceContext dc(s);
    ASSERT_NE(dc.font(), nullptr);
    EXPECT_GT(dc.textExtent("abc").cx, 0);
}

} // namespace
} // namespace platform
