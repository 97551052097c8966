#include "platform/media/pixel_conversion.h"

namespace platform {
namespace {

// 5 and 6 bits widened to 8, as a display would show them.
inline uint32_t widen5(uint32_t v) { return (v << 3) | (v >> 2); }
inline uint32_t widen6(uint32_t v) { return (v << 2) | (v >> 4); }

} // namespace

void convertPackedRow(PackedLayout layout, const uint8_t* source, uint32_t* target, int width) {
    // The rows never overlap; saying so lets the loops be vectorised.
    const uint8_t* __restrict src = source;
    uint32_t* __restrict dst = target;
    switch (layout) {
    case PackedLayout::Rgb24:
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = 0xFF000000u | uint32_t(src[0]) << 16 | uint32_t(src[1]) << 8 | src[2];
        break;
    case PackedLayout::Bgr24:
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = 0xFF000000u | uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0];
        break;
    case PackedLayout::Rgb555:
        for (int x = 0; x < width; ++x, src += 2) {
            uint32_t v = uint32_t(src[0]) | uint32_t(src[1]) << 8;
            dst[x] = 0xFF000000u | widen5(v >> 10 & 31) << 16 | widen5(v >> 5 & 31) << 8 |
                     widen5(v & 31);
        }
        break;
    case PackedLayout::Rgb565:
        for (int x = 0; x < width; ++x, src += 2) {
            uint32_t v = uint32_t(src[0]) | uint32_t(src[1]) << 8;
            dst[x] = 0xFF000000u | widen5(v >> 11 & 31) << 16 | widen6(v >> 5 & 63) << 8 |
                     widen5(v & 31);
        }
        break;
    }
}

} // namespace platform
