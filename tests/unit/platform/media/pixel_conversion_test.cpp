#include "platform/media/pixel_conversion.h"

#include <gtest/gtest.h>

using platform::PackedLayout;

TEST(PixelConversion, PackedLayoutsBecomeSurfacePixels) {
    struct Case {
        PackedLayout layout;
        std::vector<uint8_t> src;
        uint32_t want0, want1;
    } cases[] = {
        {PackedLayout::Rgb24, {0x12, 0x34, 0x56, 0xFF, 0x00, 0x80}, 0x123456, 0xFF0080},
        {PackedLayout::Bgr24, {0x12, 0x34, 0x56, 0xFF, 0x00, 0x80}, 0x563412, 0x8000FF},
        // 0x7C00 is full red, 0x001F full blue; 5 bits widen to 8 exactly at the ends.
        {PackedLayout::Rgb555, {0x00, 0x7C, 0x1F, 0x00}, 0xFF0000, 0x0000FF},
        {PackedLayout::Rgb565, {0xE0, 0x07, 0x10, 0x84}, 0x00FF00, 0x848284},
    };
    for (const auto& c : cases) {
        uint32_t out[2] = {};
        platform::convertPackedRow(c.layout, c.src.data(), out, 2);
        EXPECT_EQ(out[0], c.want0) << int(c.layout);
        EXPECT_EQ(out[1], c.want1) << int(c.layout);
    }
}

TEST(PixelConversion, LongRowsMatchPixelByPixel) {
    // Long enough for the four-pixel steps and an odd tail.
    const int width = 37;
    std::vector<uint8_t> src(size_t(width) * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t(i * 7 + 3);
    for (PackedLayout layout : {PackedLayout::Rgb24, PackedLayout::Bgr24}) {
        std::vector<uint32_t> out(width + 1, 0x12345678u);
        platform::convertPackedRow(layout, src.data(), out.data(), width);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &src[size_t(x) * 3];
            uint32_t r = layout == PackedLayout::Rgb24 ? p[0] : p[2],
                     b = layout == PackedLayout::Rgb24 ? p[2] : p[0];
            EXPECT_EQ(out[size_t(x)], r << 16 | uint32_t(p[1]) << 8 | b) << x;
        }
        EXPECT_EQ(out[width], 0x12345678u); // nothing written past the row
    }
}
