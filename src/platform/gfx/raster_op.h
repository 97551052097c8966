#pragma once
// Ternary raster operations: the 32-bit codes that say how a pattern (P), a
// source (S) and the destination (D) combine into the new destination. Bits
// 16 to 23 of the code are the truth table: bit (p << 2 | s << 1 | d) holds
// the result for one combination of input bits. Every operation is applied
// from that table, bitwise across whole 32-bit pixels, so any of the 256
// works, not only the named ones.

#include "platform/gfx/color.h"

#include <cstdint>

namespace platform {

using RasterOp = uint32_t;

inline constexpr RasterOp kSrcCopy = 0x00CC0020;    // S
inline constexpr RasterOp kSrcAnd = 0x008800C6;     // S & D
inline constexpr RasterOp kSrcPaint = 0x00EE0086;   // S | D
inline constexpr RasterOp kSrcInvert = 0x00660046;  // S ^ D
inline constexpr RasterOp kPatAndDest = 0x00A000C9; // P & D
inline constexpr RasterOp kDstCopy = 0x00AA0029;    // D
inline constexpr RasterOp kPatCopy = 0x00F00021;    // P
inline constexpr RasterOp kBlackness = 0x00000042;  // 0
inline constexpr RasterOp kWhiteness = 0x00FF0062;  // 1
inline constexpr RasterOp kDstInvert = 0x00550009;  // ~D
inline constexpr RasterOp kNotSrcCopy = 0x00330008; // ~S
inline constexpr RasterOp kPatInvert = 0x005A0049;  // P ^ D

// The truth-table byte of a code.
constexpr uint8_t ropTable(RasterOp rop) {
    return uint8_t(rop >> 16);
}

// Applies the operation to every bit of three words. Reference form: one
// minterm per set bit of the table.
constexpr uint32_t applyRop(uint8_t table, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t out = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(table & (1u << i)))
            continue;
        uint32_t pm = (i & 4) ? p : ~p;
        uint32_t sm = (i & 2) ? s : ~s;
        uint32_t dm = (i & 1) ? d : ~d;
        out |= pm & sm & dm;
    }
    return out;
}

// Which inputs the result depends on at all.
constexpr bool ropUsesPattern(RasterOp rop) {
    uint8_t t = ropTable(rop);
    return ((t >> 4) & 0x0F) != (t & 0x0F);
}
constexpr bool ropUsesSource(RasterOp rop) {
    uint8_t t = ropTable(rop);
    return ((t >> 2) & 0x33) != (t & 0x33);
}
constexpr bool ropUsesDest(RasterOp rop) {
    uint8_t t = ropTable(rop);
    return ((t >> 1) & 0x55) != (t & 0x55);
}

// Combines one row: dst[i] = op(pattern(i), src[i], dst[i]). `pattern` is
// either null (a solid brush of `solid`) or an 8-pixel row repeated from
// phase `patternPhase` (the x of dst[0] modulo 8). `src` may be null when the
// operation does not use a source. The low 24 bits are kept, so pixels stay
// 0x00RRGGBB.
void ropRow(uint8_t table, Pixel* dst, const Pixel* src, int count, Pixel solid,
            const Pixel* pattern, int patternPhase);

} // namespace platform
