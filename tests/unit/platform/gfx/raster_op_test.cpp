#include "platform/gfx/raster_op.h"

#include <gtest/gtest.h>
#include <random>

namespace platform {
namespace {

// Bit by bit, straight from the truth table: bit (p<<2 | s<<1 | d).
uint32_t reference(uint8_t table, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t out = 0;
    for (int b = 0; b < 24; ++b) {
        int idx = int((p >> b) & 1) << 2 | int((s >> b) & 1) << 1 | int((d >> b) & 1);
        out |= uint32_t((table >> idx) & 1) << b;
    }
    return out;
}

uint32_t runRow(RasterOp rop, Pixel p, Pixel s, Pixel d) {
    Pixel dst = d;
    ropRow(ropTable(rop), &dst, &s, 1, p, nullptr, 0);
    return dst;
}

TEST(RasterOp, TheTitlesCodesCombineAsNamed) {
    const Pixel P = 0x00F0A05A, S = 0x00CC33C3, D = 0x00AA5596;
    struct Case {
        RasterOp rop;
        uint32_t expected;
    } cases[] = {
        {0xCC0020, S},     {0x8800C6, S & D}, {0xEE0086, S | D},
        {0x660046, S ^ D}, {0xA000C9, P & D}, {0x00AA0029, D},
        {0xF00021, P},     {0x000042, 0},     {0xFF0062, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runRow(c.rop, P, S, D), c.expected) << std::hex << c.rop;
        EXPECT_EQ(applyRop(ropTable(c.rop), P, S, D) & 0xFFFFFF, c.expected) << std::hex << c.rop;
    }
}

TEST(RasterOp, EveryTableMatchesThePerBitReference) {
    std::mt19937 rng(7);
    for (int t = 0; t < 256; ++t) {
        for (int k = 0; k < 16; ++k) {
            Pixel p = rng() & 0xFFFFFF, s = rng() & 0xFFFFFF, d = rng() & 0xFFFFFF;
            ASSERT_EQ(runRow(RasterOp(t) << 16, p, s, d), reference(uint8_t(t), p, s, d))
                << "table " << t;
        }
    }
}

TEST(RasterOp, PatternRowsRepeatFromTheirPhase) {
    Pixel pat[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Pixel dst[10];
    std::fill(std::begin(dst), std::end(dst), 0xFFFFFF);
    ropRow(ropTable(kPatCopy), dst, nullptr, 10, 0, pat, 6);
    const Pixel expected[10] = {7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dst[i], expected[i]) << i;
}

TEST(RasterOp, InputsUsedFollowFromTheTable) {
    EXPECT_TRUE(ropUsesSource(kSrcCopy));
    EXPECT_FALSE(ropUsesPattern(kSrcCopy));
    EXPECT_FALSE(ropUsesDest(kSrcCopy));
    EXPECT_TRUE(ropUsesPattern(kPatAndDest));
    EXPECT_TRUE(ropUsesDest(kPatAndDest));
    EXPECT_FALSE(ropUsesSource(kPatAndDest));
    EXPECT_FALSE(ropUsesSource(kBlackness) || ropUsesPattern(kBlackness) ||
                 ropUsesDest(kBlackness));
    EXPECT_TRUE(ropUsesSource(0xB8074A)); // P ^ (S & (D ^ P)) uses all three
    EXPECT_TRUE(ropUsesPattern(0xB8074A));
    EXPECT_TRUE(ropUsesDest(0xB8074A));
}

} // namespace
} // namespace platform
