#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Pixel R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = kWhitePixel, K = kBlackPixel;

// The surface as rows of single letters, for compact expectations.
std::string picture(const Surface& s) {
    std::string out;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            switch (s.pixel(x, y)) {
            case R:
                out += 'R';
                break;
            case G:
                out += 'G';
                break;
            case B:
                out += 'B';
                break;
            case W:
                out += 'W';
                break;
            case K:
                out += '.';
                break;
            default:
                out += '?';
                break;
            }
        }
        out += '\n';
    }
    return out;
}

TEST(DeviceContext, ClipIsWindowClipIntersectedWithTheSelectedRectangle) {
    Surface s(6, 4);
    DeviceContext dc(s);
    dc.setOrigin({1, 1}); // a child window at (1, 1)
    dc.setWindowClip({{1, 1, 5, 4}});
    dc.selectClipRect(Rect{1, 0, 10, 2});
    EXPECT_EQ(dc.clipBox(), (Rect{1, 0, 4, 2}));
    dc.fillRect({-5, -5, 20, 20}, Brush::solid(rgb(255, 0, 0)));
    EXPECT_EQ(picture(s), "......\n"
                          "..RRR.\n"
                          "..RRR.\n"
                          "......\n");
    dc.selectClipRect(std::nullopt);
    dc.setWindowClip({{0, 0, 1, 1}, {5, 3, 9, 9}});
    dc.fillRect({-1, -1, 5, 3}, Brush::solid(rgb(0, 0, 255)));
    EXPECT_EQ(picture(s), "B.....\n"
                          "..RRR.\n"
                          "..RRR.\n"
                          ".....B\n");
    EXPECT_FALSE(dc.setPixel({-1, 0}, rgb(0, 255, 0))) << "outside the clip";
    EXPECT_TRUE(dc.setPixel({4, 2}, rgb(0, 255, 0)));
    EXPECT_EQ(s.pixel(5, 3), G);
    EXPECT_EQ(dc.getPixel({4, 2}), G);

    dc.setWindowClip({}); // a hidden window draws nothing
    EXPECT_TRUE(dc.clipBox().isEmpty());
    dc.fillRect({-1, -1, 9, 9}, Brush::solid(rgb(0, 255, 0)));
    EXPECT_EQ(s.pixel(0, 0), B);
}

TEST(DeviceContext, WithoutAWindowClipTheWholeSurfaceEvenAfterResizing) {
    Surface s(2, 2);
    DeviceContext dc(s);
    s.resize(4, 3);
    dc.fillRect({0, 0, 10, 10}, Brush::solid(rgb(255, 0, 0)));
    EXPECT_EQ(s.pixel(3, 2), R);
    EXPECT_EQ(dc.clipBox(), (Rect{0, 0, 4, 3}));
}

TEST(DeviceContext, BitBltCombinesSourceBrushAndDestination) {
    Surface src(2, 1), dst(2, 1);
    src.setPixel(0, 0, 0x0F0F0F);
    src.setPixel(1, 0, 0xF0F0F0);
    DeviceContext s(src), d(dst);
    struct Case {
        RasterOp rop;
        Pixel a, b;
    } cases[] = {
        {kSrcCopy, 0x0F0F0F, 0xF0F0F0},
        {kSrcAnd, 0x0F0F00, 0x00F000},
        {kSrcPaint, 0xFF0F0F, 0xF0F0F0},
        {kSrcInvert, 0xF0000F, 0xF000F0},
        {kPatAndDest, 0x330300, 0x003000},
        {kDstCopy, 0xFF0F00, 0x00F000},
        {kPatCopy, 0x333333, 0x333333},
        {kBlackness, 0, 0},
        {kWhiteness, W, W},
    };
    for (const Case& c : cases) {
        dst.setPixel(0, 0, 0xFF0F00);
        dst.setPixel(1, 0, 0x00F000);
        d.selectBrush(Brush::solid(rgb(0x33, 0x33, 0x33)));
        ASSERT_TRUE(d.bitBlt({0, 0, 2, 1}, s, {0, 0}, c.rop));
        EXPECT_EQ(dst.pixel(0, 0), c.a) << std::hex << c.rop;
        EXPECT_EQ(dst.pixel(1, 0), c.b) << std::hex << c.rop;
    }
}

TEST(DeviceContext, SourceOutsideItsSurfaceIsNotDrawn) {
    Surface src(2, 2), dst(4, 4);
    src.fill(R);
    DeviceContext s(src), d(dst);
    d.bitBlt({0, 0, 4, 4}, s, {-1, -1}, kSrcCopy);
    EXPECT_EQ(picture(dst), "....\n"
                            ".RR.\n"
                            ".RR.\n"
                            "....\n");
}

TEST(DeviceContext, OverlappingCopyWithinOneSurface) {
    Surface s(4, 1);
    s.setPixel(0, 0, R);
    s.setPixel(1, 0, G);
    s.setPixel(2, 0, B);
    DeviceContext dc(s);
    dc.bitBlt({1, 0, 4, 1}, dc, {0, 0}, kSrcCopy);
    EXPECT_EQ(picture(s), "RRGB\n") << "the source is read before it is overwritten";
}

TEST(DeviceContext, MonochromeToColourUsesTextAndBackgroundColours) {
    Surface mono(3, 1, Surface::Format::Monochrome), colour(3, 1);
    mono.setPixel(1, 0, W);
    mono.setPixel(2, 0, 0x123456); // stored as black: a mask holds two values only
    EXPECT_EQ(mono.pixel(2, 0), K);
    DeviceContext m(mono), c(colour);
    c.setTextColor(rgb(255, 0, 0));
    c.setBkColor(rgb(0, 0, 255));
    c.bitBlt({0, 0, 3, 1}, m, {0, 0}, kSrcCopy);
    EXPECT_EQ(picture(colour), "RBR\n");
}

TEST(DeviceContext, ColourToMonochromeMarksTheBackgroundColour) {
    Surface colour(3, 1), mono(3, 1, Surface::Format::Monochrome);
    colour.setPixel(0, 0, 0xFF00FF);
    colour.setPixel(1, 0, 0xFE00FF);
    colour.setPixel(2, 0, 0xFF00FF);
    DeviceContext c(colour), m(mono);
    c.setBkColor(rgb(255, 0, 255)); // the source's background colour decides
    m.bitBlt({0, 0, 3, 1}, c, {0, 0}, kSrcCopy);
    EXPECT_EQ(picture(mono), "W.W\n");
}

TEST(DeviceContext, TransparentDrawingByXorAndXorAndByAndOr) {
    // Picture: magenta is the transparent colour. Background: green.
    Surface pic(3, 1), mask(3, 1, Surface::Format::Monochrome), screen(3, 1);
    pic.setPixel(0, 0, R);
    pic.setPixel(1, 0, 0xFF00FF);
    pic.setPixel(2, 0, B);
    DeviceContext p(pic), mk(mask), scr(screen);
    p.setBkColor(rgb(255, 0, 255));
    mk.bitBlt({0, 0, 3, 1}, p, {0, 0}, kSrcCopy); // white where transparent
    scr.setTextColor(rgb(0, 0, 0));
    scr.setBkColor(rgb(255, 255, 255));

    screen.fill(G);
    scr.bitBlt({0, 0, 3, 1}, p, {0, 0}, kSrcInvert);
    scr.bitBlt({0, 0, 3, 1}, mk, {0, 0}, kSrcAnd);
    scr.bitBlt({0, 0, 3, 1}, p, {0, 0}, kSrcInvert);
    EXPECT_EQ(picture(screen), "RGB\n");

    // With the mask applied (transparent pixels black): AND mask, OR picture.
    pic.setPixel(1, 0, K);
    screen.fill(G);
    scr.bitBlt({0, 0, 3, 1}, mk, {0, 0}, kSrcAnd);
    scr.bitBlt({0, 0, 3, 1}, p, {0, 0}, kSrcPaint);
    EXPECT_EQ(picture(screen), "RGB\n");
}

TEST(DeviceContext, PatternBrushAndDestinationDimsA_Button) {
    // The disabled look: rows 0xAA 0xFF 0x55 0xFF; 0 bits take the text colour.
    Surface s(8, 4);
    s.fill(0x00FF00);
    DeviceContext dc(s);
    dc.setTextColor(rgb(0, 0, 0));
    dc.setBkColor(rgb(255, 255, 255));
    dc.selectBrush(Brush::monoPattern({0xAA, 0xFF, 0x55, 0xFF, 0xAA, 0xFF, 0x55, 0xFF}));
    dc.patBlt({0, 0, 8, 4}, kPatAndDest);
    EXPECT_EQ(picture(s), "G.G.G.G.\n"
                          "GGGGGGGG\n"
                          ".G.G.G.G\n"
                          "GGGGGGGG\n");
    // The pattern is aligned to the context's origin, not to the rectangle.
    Surface t(4, 1);
    t.fill(G);
    DeviceContext dt(t);
    dt.setOrigin({1, 0});
    dt.selectBrush(dc.brush());
    dt.patBlt({0, 0, 3, 1}, kPatAndDest);
    EXPECT_EQ(picture(t), "GG.G\n");
}

TEST(DeviceContext, DibDrawnOneToOneTouchesOnlyDestinationInsideClip) {
    auto dib = Dib::create(4, 4, 8, {{0, 0, 255, 0}, {255, 0, 0, 0}});
    ASSERT_TRUE(dib);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            dib->setValue(x, y, (x + y) & 1);
    Surface s(6, 4);
    s.fill(G);
    DeviceContext dc(s);
    dc.selectClipRect(Rect{0, 1, 6, 3});
    EXPECT_TRUE(dc.drawDib(*dib, {2, 0, 5, 4}, {1, 0, 4, 4}));
    EXPECT_EQ(picture(s), "GGGGGG\n"
                          "GGRBRG\n"
                          "GGBRBG\n"
                          "GGGGGG\n");
    // A destination outside the clip succeeds and draws nothing.
    Surface before = s;
    EXPECT_TRUE(dc.drawDib(*dib, {0, 10, 4, 14}, {0, 0, 4, 4}));
    EXPECT_EQ(picture(s), picture(before));
    EXPECT_FALSE(dc.drawDib(Dib(), {0, 0, 1, 1}, {0, 0, 1, 1}));
}

TEST(DeviceContext, DibWithRasterOperationsAndOntoMonochrome) {
    auto dib = Dib::create(2, 1, 24);
    dib->setValue(0, 0, 0xFFFFFF);
    dib->setValue(1, 0, 0x101010);
    Surface s(2, 1);
    s.fill(0x00FF00);
    DeviceContext dc(s);
    dc.drawDib(*dib, {0, 0, 2, 1}, {0, 0, 2, 1}, kSrcAnd);
    EXPECT_EQ(s.pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(s.pixel(1, 0), 0x001000u);
    Surface mono(2, 1, Surface::Format::Monochrome);
    DeviceContext m(mono);
    m.drawDib(*dib, {0, 0, 2, 1}, {0, 0, 2, 1});
    EXPECT_EQ(picture(mono), "W.\n") << "DIB colours land on the nearer of black and white";
}

} // namespace
} // namespace platform
