// Drawing named regions of a layout: plain, stretched, clipped, transparent
// and tiled.

#include "toolkit/cui_layout.h"
#include "toolkit/cui_writer.h"

#include <gtest/gtest.h>

namespace {

using platform::Pixel;
using platform::Rect;

constexpr Pixel kMarker = 0x123456;

// A 24-bit picture whose pixel (x, y) is red x, green y: a drawn pixel tells
// where in the picture it came from.
platform::Dib coordinatePicture(int w, int h) {
    auto dib = platform::Dib::create(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dib->setValue(x, y, platform::makePixel(uint8_t(x), uint8_t(y), 7));
    return std::move(*dib);
}

Pixel from(int x, int y) {
    return platform::makePixel(uint8_t(x), uint8_t(y), 7);
}

void load(CCUILayout& layout, platform::Dib picture, std::vector<CCUIRect> rects) {
    CuiFileContents c{std::move(picture), std::move(rects), {}};
    auto bytes = WriteCuiFile(c);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(layout.LoadData(*bytes)) << layout.LoadError();
}

struct Canvas {
    platform::Surface surface{320, 220};
    platform::DeviceContext dc{surface};
    Canvas() { surface.fill(kMarker); }
    Pixel at(int x, int y) const { return surface.pixel(x, y) & 0xFFFFFF; }
    int changed() const {
        int n = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                n += at(x, y) != kMarker;
        return n;
    }
};

class CuiDraw : public ::testing::Test {
protected:
    void SetUp() override {
        load(layout, coordinatePicture(250, 120),
             {CCUIRect("tile", {10, 5, 110, 105}), CCUIRect("wide", {0, 0, 100, 51}),
              CCUIRect("flat", {0, 0, 0, 10}), CCUIRect("backwards", {50, 0, 10, 10}),
              CCUIRect("dot", {3, 4, 4, 5}), CCUIRect("small", {10, 5, 17, 10})});
    }
    CCUILayout layout;
    Canvas c;
};

TEST_F(CuiDraw, SizesMustMatchUnlessStretchingIsAllowed) {
    const Rect dst{0, 0, 100, 50}, src{0, 0, 100, 51};
    EXPECT_FALSE(layout.Draw(c.dc, dst, src, nullptr, 0));
    EXPECT_EQ(c.changed(), 0);
    EXPECT_TRUE(layout.Draw(c.dc, dst, src, nullptr, CCUILayout::kAllowStretch));
    EXPECT_EQ(c.changed(), 100 * 50);
    EXPECT_FALSE(layout.DrawNamed(c.dc, dst, "wide", nullptr, 0));
    EXPECT_FALSE(layout.DrawNamed(c.dc, dst, "missing", nullptr, CCUILayout::kAllowStretch));
}

TEST_F(CuiDraw, UnstretchedDrawingKeepsToTheClip) {
    const Rect dst{20, 30, 120, 80}, src{5, 6, 105, 56};
    const Rect clip{60, 0, 300, 40};
    ASSERT_TRUE(layout.Draw(c.dc, dst, src, &clip, 0));
    EXPECT_EQ(c.changed(), 60 * 10); // dst ∩ clip = (60, 30, 120, 40)
    EXPECT_EQ(c.at(60, 30), from(45, 6));
    EXPECT_EQ(c.at(119, 39), from(104, 15));
    // A clip that misses the destination succeeds and draws nothing.
    Canvas other;
    const Rect away{200, 200, 210, 210};
    EXPECT_TRUE(layout.Draw(other.dc, {0, 0, 10, 10}, {0, 0, 10, 10}, &away, 0));
    EXPECT_EQ(other.changed(), 0);
}

TEST_F(CuiDraw, EmptyLayoutDrawsNothing) {
    CCUILayout empty;
    EXPECT_FALSE(empty.Draw(c.dc, {0, 0, 4, 4}, {0, 0, 4, 4}, nullptr, 0));
    EXPECT_FALSE(empty.TileNamed(c.dc, {0, 0, 4, 4}, "tile", nullptr, 0));
    EXPECT_EQ(c.changed(), 0);
}

struct TileCase {
    const char* what;
    Rect area;
    unsigned flags;
    Pixel expectAt00;
    int changed;
};

TEST_F(CuiDraw, TilingAnchorsAndClips) {
    // Area 250 x 100 (or 150 high) and a 100 x 100 tile taken from (10, 5).
    const TileCase cases[] = {
        {"left/top: three columns, the last drawn whole",
         {0, 0, 250, 100},
         0,
         from(10, 5),
         300 * 100},
        {"left/top clipped to the area",
         {0, 0, 250, 100},
         CCUILayout::kTileClip,
         from(10, 5),
         250 * 100},
        {"right/top: first column at -50",
         {0, 0, 250, 100},
         CCUILayout::kTileRightTop,
         from(60, 5),
         250 * 100},
        {"left/bottom: first row at -50",
         {0, 0, 250, 150},
         CCUILayout::kTileLeftBottom,
         from(10, 55),
         300 * 150},
        {"right/bottom", {0, 0, 250, 150}, CCUILayout::kTileRightBottom, from(60, 55), 250 * 150},
        {"0x400 wins over 0x1000",
         {0, 0, 250, 150},
         CCUILayout::kTileRightTop | CCUILayout::kTileRightBottom,
         from(60, 5),
         250 * 200},
    };
    for (const auto& t : cases) {
        Canvas canvas;
        EXPECT_TRUE(layout.TileNamed(canvas.dc, t.area, "tile", nullptr, t.flags)) << t.what;
        EXPECT_EQ(canvas.at(0, 0), t.expectAt00) << t.what;
        EXPECT_EQ(canvas.changed(), t.changed) << t.what;
        EXPECT_FALSE(canvas.dc.clipRect().has_value()) << t.what << ": clip put back";
    }
    Canvas right;
    layout.TileNamed(right.dc, {0, 0, 250, 100}, "tile", nullptr, CCUILayout::kTileRightTop);
    EXPECT_EQ(right.at(249, 99), from(109, 104));
}

TEST_F(CuiDraw, TilingWithAClipKeepsTheGridOnTheArea) {
    const Rect clip{120, 0, 250, 100};
    ASSERT_TRUE(layout.TileNamed(c.dc, {0, 0, 250, 100}, "tile", &clip, 0));
    EXPECT_EQ(c.at(50, 50), kMarker);     // the first column lies outside the clip
    EXPECT_EQ(c.at(105, 0), from(15, 5)); // the second column is drawn whole
    EXPECT_EQ(c.at(299, 0), from(109, 5));
    Canvas none;
    const Rect away{400, 400, 500, 500};
    EXPECT_TRUE(layout.TileNamed(none.dc, {0, 0, 250, 100}, "tile", &away, 0));
    EXPECT_EQ(none.changed(), 0);
}

TEST_F(CuiDraw, TilingAnAreaOfLayoutExtentDrawsWhatShowsOnTheGridOfTheArea) {
    // Billions of one-pixel tiles would cover the area; the canvas shows 70,400.
    const Rect huge{0, 0, 65535, 65535};
    ASSERT_TRUE(layout.TileNamed(c.dc, huge, "dot", nullptr, 0));
    EXPECT_EQ(c.changed(), 320 * 220);
    EXPECT_EQ(c.at(319, 219), from(3, 4));
    // A 7 x 5 tile anchored at the far right and bottom: columns start at
    // 65535 - 9363 * 7 = -6, rows at 65535 - 13108 * 5 = -5.
    Canvas anchored;
    ASSERT_TRUE(layout.TileNamed(anchored.dc, huge, "small", nullptr,
                                 CCUILayout::kTileRightBottom | CCUILayout::kTileClip));
    EXPECT_EQ(anchored.at(0, 0), from(16, 5));
    EXPECT_EQ(anchored.at(1, 0), from(10, 5));
    EXPECT_EQ(anchored.at(8, 4), from(10, 9));
    EXPECT_EQ(anchored.changed(), 320 * 220);
    // The same area seen from the middle of the context: the grid stays put.
    Canvas moved;
    moved.dc.setOrigin({-1000, -2000});
    ASSERT_TRUE(layout.TileNamed(moved.dc, huge, "small", nullptr, CCUILayout::kTileRightBottom));
    // (1000, 2000) lies 1006 = 143 * 7 + 5 columns and 2005 = 401 * 5 rows in.
    EXPECT_EQ(moved.at(0, 0), from(15, 5));
}

TEST_F(CuiDraw, TilingWithAnEmptyOrBackwardRegionFails) {
    EXPECT_FALSE(layout.TileNamed(c.dc, {0, 0, 250, 100}, "flat", nullptr, CCUILayout::kTileClip));
    EXPECT_FALSE(layout.TileNamed(c.dc, {0, 0, 250, 100}, "backwards", nullptr, 0));
    EXPECT_FALSE(layout.TileNamed(c.dc, {0, 0, 250, 100}, "missing", nullptr, 0));
    EXPECT_EQ(c.changed(), 0);
    EXPECT_FALSE(c.dc.clipRect().has_value());
}

// An 8-bit picture: index 0 black, 1 magenta, 2 grey; a magenta frame around
// a grey middle with one black pixel.
platform::Dib framedPicture() {
    auto dib = platform::Dib::create(4, 4, 8, {{0, 0, 0, 0}, {255, 0, 255, 0}, {90, 90, 90, 0}});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            dib->setValue(x, y, (x == 0 || y == 0 || x == 3 || y == 3) ? 1 : 2);
    dib->setValue(2, 2, 0);
    return std::move(*dib);
}

TEST(CuiDrawTransparent, TransparentColourLetsTheDestinationThrough) {
    CCUILayout layout;
    load(layout, framedPicture(), {CCUIRect("all", {0, 0, 4, 4})});
    const Pixel grey = platform::makePixel(90, 90, 90);
    for (unsigned flags : {0u, CCUILayout::kMakeMask}) {
        layout.SetTransparentColour(platform::rgb(255, 0, 255), flags);
        EXPECT_EQ(layout.Picture().GetMask() != nullptr, flags != 0);
        Canvas c;
        ASSERT_TRUE(
            layout.DrawNamed(c.dc, {10, 10, 14, 14}, "all", nullptr, CCUILayout::kTransparent));
        EXPECT_EQ(c.at(10, 10), kMarker);
        EXPECT_EQ(c.at(11, 11), grey);
        EXPECT_EQ(c.at(12, 12), 0u);
        EXPECT_EQ(c.changed(), 4);
    }
    // Black with the mask applied: stored colour 0, black pixels see-through,
    // drawn by the two-step path.
    layout.SetTransparentColour(platform::rgb(0, 0, 0),
                                CCUILayout::kMakeMask | CCUILayout::kApplyMask);
    EXPECT_EQ(layout.Picture().GetTransparentColour(), 0u);
    Canvas c;
    ASSERT_TRUE(layout.DrawNamed(c.dc, {0, 0, 4, 4}, "all", nullptr, CCUILayout::kTransparent));
    EXPECT_EQ(c.at(2, 2), kMarker);
    EXPECT_EQ(c.at(1, 1), grey);
    EXPECT_EQ(c.at(0, 0), platform::makePixel(255, 0, 255));
}

TEST(CuiDrawTransparent, MaskMadeForOneDrawMatchesTheCachedMask) {
    // Per-draw masks cover only the part drawn; the result must not differ.
    CMaskedDib perDraw, cached;
    perDraw.Attach(CPackedDib::FromDib(framedPicture()));
    cached.Attach(CPackedDib::FromDib(framedPicture()));
    perDraw.SetTransparentColour(platform::rgb(255, 0, 255), false, false);
    cached.SetTransparentColour(platform::rgb(255, 0, 255), true, false);
    const Rect sources[] = {{0, 0, 4, 4}, {1, 1, 3, 3}, {-2, -1, 2, 3}, {2, 2, 7, 6}, {5, 5, 9, 9}};
    const Rect clip{11, 10, 13, 40};
    for (const Rect& src : sources)
        for (const Rect& dst : {src.offset(10, 10), Rect{10, 10, 19, 17}})
            for (const Rect* c : {static_cast<const Rect*>(nullptr), &clip}) {
                Canvas a, b;
                EXPECT_EQ(perDraw.DrawTransparent(a.dc, &dst, &src, c),
                          cached.DrawTransparent(b.dc, &dst, &src, c));
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 30; ++x)
                        ASSERT_EQ(a.at(x, y), b.at(x, y))
                            << "src " << src.left << "," << src.top << " dst width " << dst.width()
                            << " at " << x << "," << y;
            }
}

} // namespace
