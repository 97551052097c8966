#include "platform/gfx/raster_op.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint32_t kMask = 0x00FFFFFF;

// Runs `op(p, s, d)` over the row; the pattern and source fetches are hoisted
// out of the common cases by the compiler once `op` is inlined.
template <bool UsesP, bool UsesS, class Op>
void each(Pixel* dst, const Pixel* src, int n, Pixel solid, const Pixel* pat, int phase, Op op) {
    for (int i = 0; i < n; ++i) {
        Pixel p = UsesP ? (pat ? pat[(phase + i) & 7] : solid) : 0;
        Pixel s = UsesS ? src[i] : 0;
        dst[i] = op(p, s, dst[i]) & kMask;
    }
}

} // namespace

void ropRow(uint8_t table, Pixel* dst, const Pixel* src, int n, Pixel solid, const Pixel* pat,
            int phase) {
    if (n <= 0)
        return;
    phase &= 7;
    switch (table) {
    case 0xCC: // source copy
        for (int i = 0; i < n; ++i)
            dst[i] = src[i] & kMask;
        return;
    case 0x88:
        return each<false, true>(dst, src, n, solid, pat, phase,
                                 [](Pixel, Pixel s, Pixel d) { return s & d; });
    case 0xEE:
        return each<false, true>(dst, src, n, solid, pat, phase,
                                 [](Pixel, Pixel s, Pixel d) { return s | d; });
    case 0x66:
        return each<false, true>(dst, src, n, solid, pat, phase,
                                 [](Pixel, Pixel s, Pixel d) { return s ^ d; });
    case 0x33:
        return each<false, true>(dst, src, n, solid, pat, phase,
                                 [](Pixel, Pixel s, Pixel) { return ~s; });
    case 0xA0:
        return each<true, false>(dst, src, n, solid, pat, phase,
                                 [](Pixel p, Pixel, Pixel d) { return p & d; });
    case 0x5A:
        return each<true, false>(dst, src, n, solid, pat, phase,
                                 [](Pixel p, Pixel, Pixel d) { return p ^ d; });
    case 0xF0:
        // A solid fill (every background a page or a control paints): one store a pixel.
        if (!pat) {
            std::fill(dst, dst + n, solid & kMask);
            return;
        }
        return each<true, false>(dst, src, n, solid, pat, phase,
                                 [](Pixel p, Pixel, Pixel) { return p; });
    case 0x55:
        return each<false, false>(dst, src, n, solid, pat, phase,
                                  [](Pixel, Pixel, Pixel d) { return ~d; });
    case 0x00:
        for (int i = 0; i < n; ++i)
            dst[i] = 0;
        return;
    case 0xFF:
        for (int i = 0; i < n; ++i)
            dst[i] = kMask;
        return;
    case 0xAA:
        return;
    default:
        break;
    }
    bool usesS = ((table >> 2) & 0x33) != (table & 0x33);
    bool usesP = ((table >> 4) & 0x0F) != (table & 0x0F);
    for (int i = 0; i < n; ++i) {
        Pixel p = usesP ? (pat ? pat[(phase + i) & 7] : solid) : 0;
        Pixel s = usesS && src ? src[i] : 0;
        dst[i] = applyRop(table, p, s, dst[i]) & kMask;
    }
}

} // namespace platform
