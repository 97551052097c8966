#include "platform/media/pixel_conversion.h"

#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define RELIGION_HAVE_SSSE3_PATH 1
#endif

namespace platform {
namespace {

#ifdef RELIGION_HAVE_SSSE3_PATH
// 24-bit rows, four pixels a step: one byte shuffle puts each pixel's three
// bytes in place. `order` is 0 for R, G, B in memory and 1 for B, G, R.
// Returns how many pixels it did; the caller does the rest (the last load
// reads 16 bytes, so it stops short of the row's end).
__attribute__((target("ssse3"))) int packed24Ssse3(const uint8_t* src, uint32_t* dst, int width,
                                                   bool bgr) {
    const __m128i rgb = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i bgrOrder = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i shuffle = bgr ? bgrOrder : rgb;
    int x = 0;
    for (; (x + 4) * 3 + 4 <= width * 3; x += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_shuffle_epi8(v, shuffle));
    }
    return x;
}

bool haveSsse3() {
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}
#endif

// 5 and 6 bits widened to 8, as a display would show them.
inline uint32_t widen5(uint32_t v) {
    return (v << 3) | (v >> 2);
}
inline uint32_t widen6(uint32_t v) {
    return (v << 2) | (v >> 4);
}

// Every 16-bit value converted once: a table look-up a pixel is several times
// faster than widening each pixel's fields again.
const uint32_t* sixteenBitTable(bool rgb565) {
    static const std::vector<uint32_t> tables = [] {
        std::vector<uint32_t> t(2 * 65536);
        for (uint32_t v = 0; v < 65536; ++v) {
            t[v] = widen5(v >> 10 & 31) << 16 | widen5(v >> 5 & 31) << 8 | widen5(v & 31);
            t[65536 + v] = widen5(v >> 11 & 31) << 16 | widen6(v >> 5 & 63) << 8 | widen5(v & 31);
        }
        return t;
    }();
    return tables.data() + (rgb565 ? 65536 : 0);
}

} // namespace

void convertPackedRow(PackedLayout layout, const uint8_t* source, uint32_t* target, int width) {
    // The rows never overlap; saying so lets the loops be vectorised.
    const uint8_t* __restrict src = source;
    uint32_t* __restrict dst = target;
#ifdef RELIGION_HAVE_SSSE3_PATH
    if ((layout == PackedLayout::Rgb24 || layout == PackedLayout::Bgr24) && haveSsse3()) {
        int done = packed24Ssse3(src, dst, width, layout == PackedLayout::Bgr24);
        src += 3 * done;
        dst += done;
        width -= done;
    }
#endif
    switch (layout) {
    case PackedLayout::Rgb24:
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = uint32_t(src[0]) << 16 | uint32_t(src[1]) << 8 | src[2];
        break;
    case PackedLayout::Bgr24:
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0];
        break;
    case PackedLayout::Rgb555:
    case PackedLayout::Rgb565: {
        const uint32_t* table = sixteenBitTable(layout == PackedLayout::Rgb565);
        for (int x = 0; x < width; ++x, src += 2)
            dst[x] = table[uint32_t(src[0]) | uint32_t(src[1]) << 8];
        break;
    }
    }
}

} // namespace platform
