#include "platform/media/pixel_conversion.h"

#include <gtest/gtest.h>

using platform::PackedLayout;

TEST(PixelConversion, PackedLayoutsBecomeOpaqueArgb) {
    struct Case {
        PackedLayout layout;
        std::vector<uint8_t> src;
        uint32_t want0, want1;
    } cases[] = {
        {PackedLayout::Rgb24, {0x12, 0x34, 0x56, 0xFF, 0x00, 0x80}, 0xFF123456, 0xFFFF0080},
        {PackedLayout::Bgr24, {0x12, 0x34, 0x56, 0xFF, 0x00, 0x80}, 0xFF563412, 0xFF8000FF},
        // 0x7C00 is full red, 0x001F full blue; 5 bits widen to 8 exactly at the ends.
        {PackedLayout::Rgb555, {0x00, 0x7C, 0x1F, 0x00}, 0xFFFF0000, 0xFF0000FF},
        {PackedLayout::Rgb565, {0xE0, 0x07, 0x10, 0x84}, 0xFF00FF00, 0xFF848284},
    };
    for (const auto& c : cases) {
        uint32_t out[2] = {};
        platform::convertPackedRow(c.layout, c.src.data(), out, 2);
        EXPECT_EQ(out[0], c.want0) << int(c.layout);
        EXPECT_EQ(out[1], c.want1) << int(c.layout);
    }
}
