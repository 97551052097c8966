#pragma once
// Direct conversion of the packed RGB layouts the codecs of the era produce
// (24-bit and 15/16-bit) to a surface's 0x00RRGGBB; several times faster than
// a general converter for these simple cases.

#include <cstdint>

namespace platform {

enum class PackedLayout { Rgb24, Bgr24, Rgb555, Rgb565 };

// One row of `width` pixels.
void convertPackedRow(PackedLayout layout, const uint8_t* src, uint32_t* dst, int width);

} // namespace platform
