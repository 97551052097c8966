#include "dib_bytes.h"
#include "platform/gfx/dib.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace platform {
namespace {

using test::bytes;
using test::DibBytes;

const std::vector<RgbQuad> kFour = {
    {0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}}; // black red green blue

TEST(Dib, ReadsEachDepthBottomUpWithPaddedRows) {
    // 3 x 2 pictures; the top row is red green blue, the bottom row black.
    struct Case {
        const char* name;
        uint16_t bits;
        std::vector<RgbQuad> colors;
        std::vector<uint8_t> rows; // bottom row first
    } cases[] = {
        {"1 bit", 1, {{0, 0, 0, 0}, {255, 255, 255, 0}}, {0x00, 0, 0, 0, 0xE0, 0, 0, 0}},
        {"4 bits", 4, kFour, {0x00, 0x00, 0, 0, 0x12, 0x30, 0, 0}},
        {"8 bits", 8, kFour, {0, 0, 0, 0, 1, 2, 3, 0}},
        {"24 bits", 24, {}, {0, 0, 0,   0, 0,   0, 0,   0, 0, 0, 0, 0,
                             0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DibBytes d{.width = 3,
                   .height = 2,
                   .bitCount = c.bits,
                   .clrUsed = uint32_t(c.colors.size()),
                   .colors = c.colors,
                   .bits = c.rows};
        std::string err;
        auto dib = Dib::fromPacked(bytes(d.packed()), &err);
        ASSERT_TRUE(dib) << c.name << ": " << err;
        EXPECT_EQ(dib->width(), 3);
        EXPECT_EQ(dib->height(), 2);
        EXPECT_EQ(dib->stride(), c.bits == 24 ? 12u : 4u) << c.name;
        if (c.bits == 1) {
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(dib->pixel(x, 0), kWhitePixel) << c.name;
        } else {
            EXPECT_EQ(dib->pixel(0, 0), 0xFF0000u) << c.name;
            EXPECT_EQ(dib->pixel(1, 0), 0x00FF00u) << c.name;
            EXPECT_EQ(dib->pixel(2, 0), 0x0000FFu) << c.name;
        }
        EXPECT_EQ(dib->pixel(1, 1), kBlackPixel) << c.name;
        EXPECT_EQ(dib->pixel(3, 0), kBlackPixel) << c.name << " outside";
    }
}

TEST(Dib, CopiesShareRowsUntilOneIsWritten) {
    auto original = Dib::create(4, 2, 8, {{0, 0, 0, 0}, {0, 0, 255, 0}});
    ASSERT_TRUE(original);
    const Dib copy = *original;
    EXPECT_EQ(copy.row(0), std::as_const(*original).row(0)) << "no rows copied";
    Dib written = copy;
    written.setValue(1, 0, 1);
    written.row(1)[3] = 1;
    EXPECT_EQ(written.value(1, 0), 1u);
    EXPECT_EQ(written.value(3, 1), 1u);
    EXPECT_EQ(copy.value(1, 0), 0u);
    EXPECT_EQ(original->value(3, 1), 0u);
    // The original itself written leaves the copy as it was.
    original->setValue(0, 0, 1);
    EXPECT_EQ(copy.value(0, 0), 0u);
    EXPECT_EQ(Dib().bits().size(), 0u);
}

TEST(Dib, TopDownRowsStartAtTheTop) {
    DibBytes d{.width = 1,
               .height = -2,
               .bitCount = 8,
               .clrUsed = 4,
               .colors = kFour,
               .bits = {1, 0, 0, 0, 3, 0, 0, 0}};
    auto dib = Dib::fromPacked(bytes(d.packed()));
    ASSERT_TRUE(dib);
    EXPECT_TRUE(dib->topDown());
    EXPECT_EQ(dib->height(), 2);
    EXPECT_EQ(dib->pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(dib->pixel(0, 1), 0x0000FFu);
}

TEST(Dib, SixteenAndThirtyTwoBitsWithDefaultAndExplicitMasks) {
    // 16 bits 5-5-5: pure red is 0x7C00.
    DibBytes d16{.width = 1, .height = 1, .bitCount = 16, .bits = {0x00, 0x7C, 0, 0}};
    auto a = Dib::fromPacked(bytes(d16.packed()));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixel(0, 0), 0xFF0000u);
    // 16 bits 5-6-5 through bit fields: pure green is 0x07E0.
    DibBytes d565{.width = 1,
                  .height = 1,
                  .bitCount = 16,
                  .compression = kBiBitfields,
                  .masks = {0xF800, 0x07E0, 0x001F},
                  .bits = {0xE0, 0x07, 0, 0}};
    auto b = Dib::fromPacked(bytes(d565.packed()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pixel(0, 0), 0x00FF00u);
    // 32 bits with swapped masks: the word 0x000000FF is red.
    DibBytes d32{.width = 1,
                 .height = 1,
                 .bitCount = 32,
                 .compression = kBiBitfields,
                 .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
                 .bits = {0xFF, 0, 0, 0}};
    auto c = Dib::fromPacked(bytes(d32.packed()));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pixel(0, 0), 0xFF0000u);
    DibBytes plain32{.width = 1, .height = 1, .bitCount = 32, .bits = {0x30, 0x20, 0x10, 0}};
    EXPECT_EQ(Dib::fromPacked(bytes(plain32.packed()))->pixel(0, 0), 0x102030u);
}

TEST(Dib, ColourCountFollowsClrUsed) {
    DibBytes full{.width = 4,
                  .height = 1,
                  .bitCount = 8,
                  .colors = test::grayTable(256),
                  .bits = {0, 1, 2, 255}};
    auto a = Dib::fromPacked(bytes(full.packed()));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->colors().size(), 256u);
    EXPECT_EQ(a->palette()->size(), 256);

    DibBytes sixteen{.width = 4,
                     .height = 1,
                     .bitCount = 8,
                     .clrUsed = 16,
                     .colors = test::grayTable(16),
                     .bits = {0, 15, 16, 200}};
    auto b = Dib::fromPacked(bytes(sixteen.packed()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->palette()->size(), 16);
    EXPECT_EQ(b->pixel(1, 0), 0x0F0F0Fu);
    EXPECT_EQ(b->pixel(2, 0), kBlackPixel) << "an index past the table draws black";

    DibBytes rgb{.width = 1, .height = 1, .bitCount = 24, .bits = {1, 2, 3, 0}};
    auto c = Dib::fromPacked(bytes(rgb.packed()));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->colors().empty());
    EXPECT_EQ(c->palette(), nullptr);
}

TEST(Dib, BmpFileHonoursTheOffsetToTheBits) {
    DibBytes d{.width = 1,
               .height = 1,
               .bitCount = 8,
               .clrUsed = 2,
               .colors = test::grayTable(2),
               .bits = {9, 9, 1, 0, 0, 0}}; // two junk bytes before the row
    std::string f = d.file(14 + 40 + 8 + 2);
    auto dib = Dib::fromBmpFile(bytes(f));
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->pixel(0, 0), 0x010101u);
}

TEST(Dib, RefusesBadHeadersWithAReason) {
    auto base = [] {
        return DibBytes{.width = 2,
                        .height = 2,
                        .bitCount = 8,
                        .colors = test::grayTable(256),
                        .bits = std::vector<uint8_t>(8, 0)};
    };
    struct Case {
        const char* name;
        DibBytes d;
    };
    std::vector<Case> cases;
    auto with = [&](const char* name, auto change) {
        DibBytes d = base();
        change(d);
        cases.push_back({name, d});
    };
    with("zero width", [](DibBytes& d) { d.width = 0; });
    with("negative width", [](DibBytes& d) { d.width = -2; });
    with("zero height", [](DibBytes& d) { d.height = 0; });
    with("most negative height", [](DibBytes& d) { d.height = INT32_MIN; });
    with("bits cut short", [](DibBytes& d) { d.bits.resize(7); });
    with("bits claim a huge picture", [](DibBytes& d) {
        d.width = 60000;
        d.height = 60000;
    });
    with("colour table larger than the data", [](DibBytes& d) { d.clrUsed = 0x40000000; });
    with("core header", [](DibBytes& d) { d.headerSize = 12; });
    with("bit count 7", [](DibBytes& d) { d.bitCount = 7; });
    with("RLE8 at 4 bits", [](DibBytes& d) {
        d.compression = kBiRle8;
        d.bitCount = 4;
    });
    with("RLE4 at 8 bits", [](DibBytes& d) { d.compression = kBiRle4; });
    with("bit fields at 8 bits", [](DibBytes& d) { d.compression = kBiBitfields; });
    with("JPEG compression", [](DibBytes& d) { d.compression = 4; });
    with("top-down RLE", [](DibBytes& d) {
        d.compression = kBiRle8;
        d.height = -2;
    });
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(Dib::fromPacked(bytes(c.d.packed()), &err)) << c.name;
        EXPECT_FALSE(err.empty()) << c.name;
    }
    std::string err;
    EXPECT_FALSE(Dib::fromPacked(bytes(std::string("\x28\0", 2)), &err));
    EXPECT_FALSE(Dib::fromBmpFile(bytes("XM" + base().packed()), &err));
    EXPECT_FALSE(Dib::fromBmpFile(bytes(base().file(1 << 20)), &err)) << "offset past the end";
}

TEST(Dib, ColourTableIsCutToTheRoomBeforeTheBitsOfAFile) {
    // clrUsed claims 256 entries but the bits start after four.
    DibBytes d{.width = 1,
               .height = 1,
               .bitCount = 8,
               .clrUsed = 256,
               .colors = test::grayTable(4),
               .bits = {3, 0, 0, 0}};
    auto dib = Dib::fromBmpFile(bytes(d.file(14 + 40 + 16)));
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->colors().size(), 4u);
    EXPECT_EQ(dib->pixel(0, 0), 0x030303u);
}

TEST(Dib, CreateWriteAndReadBack) {
    auto dib = Dib::create(5, 3, 4, kFour);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->colors().size(), 16u);
    dib->setValue(4, 0, 2);
    dib->setValue(0, 2, 3);
    testsupport::TempDir dir;
    std::string path = dir.write("Pic.BMP", dib->toBmpFile());
    auto back = Dib::load(dir / "pic.bmp"); // found without regard to case
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel(4, 0), 0x00FF00u);
    EXPECT_EQ(back->pixel(0, 2), 0x0000FFu);
    EXPECT_TRUE(std::ranges::equal(back->bits(), dib->bits()));
    std::string err;
    EXPECT_FALSE(Dib::load(dir / "missing.bmp", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(Dib::create(0, 3, 8));
    EXPECT_FALSE(Dib::create(3, 3, 2));
}

} // namespace
} // namespace platform

namespace platform {
namespace {

TEST(Dib, EditedPixelsAreReadBackAsNearestIndices) {
    auto dib = Dib::create(3, 1, 8, {{0, 0, 0, 0}, {0, 0, 250, 0}, {250, 0, 0, 0}});
    Surface s(3, 1);
    s.setPixel(0, 0, 0xFF0000); // nearest: entry 1, red 250
    s.setPixel(1, 0, 0x0000F0); // entry 2, blue 250
    s.setPixel(2, 0, 0x101010); // entry 0, black
    ASSERT_TRUE(dib->readPixels(s));
    EXPECT_EQ(dib->value(0, 0), 1u);
    EXPECT_EQ(dib->value(1, 0), 2u);
    EXPECT_EQ(dib->value(2, 0), 0u);
    EXPECT_FALSE(dib->readPixels(Surface(2, 1)));
    for (int bits : {16, 24, 32}) {
        auto deep = Dib::create(3, 1, bits);
        ASSERT_TRUE(deep->readPixels(s));
        EXPECT_EQ(deep->pixel(0, 0), 0xFF0000u) << bits;
        EXPECT_EQ(deep->pixel(2, 0), 0x101010u) << bits;
    }
}

} // namespace
} // namespace platform
