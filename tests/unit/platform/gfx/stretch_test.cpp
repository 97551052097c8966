#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Values 0..n-1 along a row, as pixels, so positions can be read back.
Surface ramp(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, Pixel(y * 16 + x + 1));
    return s;
}

std::vector<int> rowOf(const Surface& s, int y) {
    std::vector<int> v;
    for (int x = 0; x < s.width(); ++x)
        v.push_back(int(s.pixel(x, y)));
    return v;
}

TEST(Stretch, NearestPixelNoBlending) {
    Surface src = ramp(4, 2), dst(8, 1);
    DeviceContext s(src), d(dst);
    ASSERT_TRUE(d.stretchBlt({0, 0, 8, 1}, s, {0, 0, 4, 2}, kSrcCopy));
    // Doubling: each source pixel twice; halving vertically takes row 1 (centre sampling).
    EXPECT_EQ(rowOf(dst, 0), (std::vector<int>{17, 17, 18, 18, 19, 19, 20, 20}));
    Surface small(2, 1);
    DeviceContext sm(small);
    sm.stretchBlt({0, 0, 2, 1}, s, {0, 0, 4, 1}, kSrcCopy);
    EXPECT_EQ(rowOf(small, 0), (std::vector<int>{2, 4}));
}

TEST(Stretch, ClipAndSourceBoundsApply) {
    Surface src = ramp(2, 1), dst(6, 1);
    DeviceContext s(src), d(dst);
    d.selectClipRect(Rect{1, 0, 5, 1});
    d.stretchBlt({0, 0, 6, 1}, s, {0, 0, 2, 1}, kSrcCopy);
    EXPECT_EQ(rowOf(dst, 0), (std::vector<int>{0, 1, 1, 2, 2, 0}));
    // A source rectangle reaching past the surface leaves those columns alone.
    Surface dst2(4, 1);
    DeviceContext d2(dst2);
    d2.stretchBlt({0, 0, 4, 1}, s, {0, 0, 4, 1}, kSrcCopy);
    EXPECT_EQ(rowOf(dst2, 0), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_FALSE(d2.stretchBlt({0, 0, 0, 1}, s, {0, 0, 2, 1}, kSrcCopy));
    EXPECT_FALSE(d2.stretchBlt({0, 0, 4, 1}, s, {2, 0, 0, 1}, kSrcCopy)) << "no mirroring";
}

TEST(Stretch, RasterOperationAndMonochromeSource) {
    Surface mono(2, 1, Surface::Format::Monochrome), dst(4, 1);
    mono.setPixel(1, 0, kWhitePixel);
    dst.fill(0x00FF00);
    DeviceContext m(mono), d(dst);
    d.setTextColor(rgb(0, 0, 0));
    d.setBkColor(rgb(255, 255, 255));
    d.stretchBlt({0, 0, 4, 1}, m, {0, 0, 2, 1}, kSrcAnd);
    EXPECT_EQ(rowOf(dst, 0), (std::vector<int>{0, 0, 0x00FF00, 0x00FF00}));
}

TEST(Stretch, DibStretchedToARectangle) {
    auto dib = Dib::create(2, 2, 8, {{0, 0, 1, 0}, {0, 0, 2, 0}, {0, 0, 3, 0}, {0, 0, 4, 0}});
    dib->setValue(0, 0, 0);
    dib->setValue(1, 0, 1);
    dib->setValue(0, 1, 2);
    dib->setValue(1, 1, 3);
    Surface s(5, 3);
    DeviceContext dc(s);
    ASSERT_TRUE(dc.drawDib(*dib, {1, 0, 5, 3}, {0, 0, 2, 2}));
    EXPECT_EQ(rowOf(s, 0), (std::vector<int>{0, 0x010000, 0x010000, 0x020000, 0x020000}));
    EXPECT_EQ(rowOf(s, 1), (std::vector<int>{0, 0x030000, 0x030000, 0x040000, 0x040000}));
    EXPECT_EQ(rowOf(s, 2), (std::vector<int>{0, 0x030000, 0x030000, 0x040000, 0x040000}));
}

} // namespace
} // namespace platform
