#include "dib_bytes.h"
#include "platform/gfx/dib.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using test::bytes;

// Decodes and returns the rows (stored order) as one string of values, each
// row ending in '|'; 8 bits per pixel unless `four`.
std::string rows(std::vector<uint8_t> stream, int w, int h, bool four = false) {
    size_t stride = size_t(dibStride(w, four ? 4 : 8));
    std::vector<uint8_t> out;
    bool ok = four ? decodeRle4(stream, w, h, stride, out) : decodeRle8(stream, w, h, stride, out);
    if (!ok)
        return "refused";
    std::string s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t b = four ? out[size_t(y) * stride + size_t(x / 2)]
                             : out[size_t(y) * stride + size_t(x)];
            int v = four ? ((x & 1) ? (b & 0x0F) : (b >> 4)) : b;
            s += char(v < 10 ? '0' + v : 'a' + v - 10);
        }
        s += '|';
    }
    return s;
}

TEST(Rle8, EscapesAndRuns) {
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        int w, h;
        std::string expected;
    } cases[] = {
        {"encoded runs and end of line", {3, 1, 1, 2, 0, 0, 2, 5, 0, 1}, 4, 2, "1112|5500|"},
        {"end of bitmap leaves the rest 0", {4, 7, 0, 1, 4, 9}, 4, 2, "7777|0000|"},
        {"delta moves right and up", {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, 4, 2, "1000|0002|"},
        {"absolute run, odd length padded", {0, 3, 4, 5, 6, 0, 1, 8, 0, 1}, 4, 1, "4568|"},
        {"absolute run, even length", {0, 4, 1, 2, 3, 4, 0, 1}, 4, 1, "1234|"},
        {"run past the row end is cut", {6, 3, 0, 0, 1, 4, 0, 1}, 4, 2, "3333|4000|"},
        {"runs without end of line stay cut", {3, 1, 3, 2, 0, 0, 1, 5}, 4, 2, "1112|5000|"},
        {"absolute run past the row end", {0, 6, 1, 2, 3, 4, 5, 6, 0, 1}, 4, 1, "1234|"},
        {"past the last row is dropped", {2, 1, 0, 0, 2, 2, 0, 0, 2, 3, 0, 1}, 2, 2, "11|22|"},
        {"delta past the bitmap ends it", {0, 2, 0, 9, 1, 1}, 2, 2, "00|00|"},
        {"no end-of-bitmap mark", {2, 6}, 2, 2, "66|00|"},
        {"absolute run cut by the end of data", {0, 5, 7, 8}, 4, 1, "7800|"},
        {"delta cut by the end of data", {1, 3, 0, 2, 1}, 2, 1, "30|"},
        {"odd trailing byte ignored", {2, 4, 0}, 2, 1, "44|"},
        {"empty stream", {}, 2, 1, "00|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.stream, c.w, c.h), c.expected) << c.name;
}

TEST(Rle4, NibblesAlternateAndAbsoluteRunsPadToWords) {
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        int w, h;
        std::string expected;
    } cases[] = {
        {"encoded run alternates nibbles", {5, 0x12, 0, 1}, 6, 1, "121210|"},
        {"absolute run of 3 takes 2 bytes, no pad",
         {0, 3, 0xAB, 0xC0, 2, 0x55, 0, 1},
         5,
         1,
         "abc55|"},
        {"absolute run of 5 takes 3 bytes + pad",
         {0, 5, 0x12, 0x34, 0x50, 0, 1, 0x77, 0, 1},
         6,
         1,
         "123457|"},
        {"end of line and delta", {2, 0x99, 0, 0, 0, 2, 1, 0, 1, 0xEE, 0, 1}, 3, 2, "990|0e0|"},
        {"run past the row end is cut", {9, 0xF1, 0, 1}, 3, 1, "f1f|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.stream, c.w, c.h, true), c.expected) << c.name;
}

TEST(Rle, InconsistentArgumentsAreRefused) {
    std::vector<uint8_t> out;
    EXPECT_FALSE(decodeRle8(std::vector<uint8_t>{1, 1}, 0, 1, 4, out));
    EXPECT_FALSE(decodeRle8(std::vector<uint8_t>{1, 1}, 8, 1, 4, out)); // stride too small
    EXPECT_FALSE(decodeRle4(std::vector<uint8_t>{1, 1}, 2, -1, 4, out));
}

TEST(Rle, CompressedDibsDecodeThroughTheReader) {
    test::DibBytes d{.width = 3,
                     .height = 2,
                     .bitCount = 8,
                     .compression = kBiRle8,
                     .clrUsed = 4,
                     .colors = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}},
                     .bits = {3, 1, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1}};
    auto dib = Dib::fromPacked(bytes(d.packed()));
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->header().compression, kBiRle8);
    EXPECT_EQ(dib->pixel(0, 1), 0xFF0000u) << "first stored row is the bottom one";
    EXPECT_EQ(dib->pixel(2, 0), 0x0000FFu);

    // A tiny stream cannot claim a picture of many megapixels.
    test::DibBytes huge{.width = 16000,
                        .height = 16000,
                        .bitCount = 8,
                        .compression = kBiRle8,
                        .clrUsed = 1,
                        .colors = {{0, 0, 0, 0}},
                        .bits = {0, 1}};
    std::string err;
    EXPECT_FALSE(Dib::fromPacked(bytes(huge.packed()), &err));
    EXPECT_FALSE(err.empty());

    // biSizeImage bounds the stream: bytes after it are not read.
    test::DibBytes cut{.width = 2,
                       .height = 1,
                       .bitCount = 8,
                       .compression = kBiRle8,
                       .sizeImage = 2,
                       .clrUsed = 4,
                       .colors = d.colors,
                       .bits = {1, 1, 1, 2}};
    auto c = Dib::fromPacked(bytes(cut.packed()));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pixel(1, 0), kBlackPixel);
}

} // namespace
} // namespace platform
