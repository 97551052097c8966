// Pictures: loading and palettes, drawing with a clip, masks, editing.

#include "support/temp_dir.h"
#include "toolkit/masked_dib.h"
#include "unit/platform/gfx/dib_bytes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platform::test::DibBytes;
using platform::test::grayTable;

std::string bmp(int bits, uint32_t clrUsed, int tableSize) {
    DibBytes d;
    d.width = 3;
    d.height = 2;
    d.bitCount = uint16_t(bits);
    d.clrUsed = clrUsed;
    d.colors = grayTable(tableSize);
    d.bits.assign(size_t(platform::dibStride(3, bits)) * 2, 1);
    return d.file();
}

TEST(CDib, PaletteFollowsTheColourTable) {
    testsupport::TempDir dir;
    struct Case {
        const char* what;
        std::string file;
        int entries; // 0: no palette
    } cases[] = {
        {"8 bits, biClrUsed 0", bmp(8, 0, 256), 256},
        {"8 bits, biClrUsed 16", bmp(8, 16, 16), 16},
        {"4 bits", bmp(4, 0, 16), 16},
        {"24 bits", bmp(24, 0, 0), 0},
    };
    for (const auto& c : cases) {
        CDib pic;
        ASSERT_TRUE(pic.LoadFile(dir.write("p.bmp", c.file))) << c.what << ": " << pic.LoadError();
        EXPECT_EQ(pic.Width(), 3);
        EXPECT_EQ(pic.Height(), 2);
        if (c.entries == 0) {
            EXPECT_EQ(pic.GetPalette(), nullptr) << c.what;
        } else {
            ASSERT_NE(pic.GetPalette(), nullptr) << c.what;
            EXPECT_EQ(pic.GetPalette()->GetEntryCount(), c.entries) << c.what;
            EXPECT_TRUE(pic.GetPalette()->IsOwned());
        }
    }
}

TEST(CDib, FailedLoadsLeaveAnEmptyPicture) {
    testsupport::TempDir dir;
    CDib pic;
    ASSERT_TRUE(pic.LoadFile(dir.write("good.bmp", bmp(8, 0, 256))));
    EXPECT_FALSE(pic.LoadFile(dir / "missing.bmp"));
    EXPECT_FALSE(pic.IsValid());
    EXPECT_EQ(pic.Width(), 0);
    EXPECT_EQ(pic.BitCount(), 0);
    EXPECT_FALSE(pic.LoadError().empty());
    EXPECT_FALSE(pic.LoadFile(dir.write("bad.bmp", "BM not a bitmap at all")));
    EXPECT_FALSE(pic.Attach(nullptr));
    ASSERT_TRUE(pic.LoadFile(dir / "good.bmp"));
    EXPECT_FALSE(pic.LoadResource(286)) << "286 is a palette, not a bitmap";
    EXPECT_FALSE(pic.IsValid());
    platform::Surface s(4, 4);
    platform::DeviceContext dc(s);
    EXPECT_FALSE(pic.Draw(dc));
}

TEST(CDib, SaveAndLoadKeepThePicture) {
    testsupport::TempDir dir;
    CDib pic, back;
    ASSERT_TRUE(pic.LoadFile(dir.write("a.bmp", bmp(8, 16, 16))));
    ASSERT_TRUE(pic.SaveFile(dir / "b.bmp"));
    ASSERT_TRUE(back.LoadFile(dir / "b.bmp"));
    EXPECT_EQ(back.GetDib().colors(), pic.GetDib().colors());
    EXPECT_TRUE(std::ranges::equal(back.GetDib().bits(), pic.GetDib().bits()));
}

TEST(CDib, UnstretchedDrawingTouchesOnlyTheClippedPart) {
    auto dib = platform::Dib::create(10, 10, 24);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            dib->setValue(x, y, 0xFFFFFF);
    CDib pic;
    ASSERT_TRUE(pic.Attach(CPackedDib::FromDib(std::move(*dib))));
    platform::Surface s(30, 30);
    platform::DeviceContext dc(s);
    const platform::Rect dst{5, 5, 15, 15}, src{0, 0, 10, 10}, away{20, 20, 25, 25},
        part{0, 0, 8, 7};
    EXPECT_TRUE(pic.Draw(dc, &dst, &src, &away));
    EXPECT_EQ(s.pixel(5, 5), platform::kBlackPixel);
    EXPECT_TRUE(pic.Draw(dc, &dst, &src, &part));
    EXPECT_EQ(s.pixel(7, 6) & 0xFFFFFF, platform::kWhitePixel);
    EXPECT_EQ(s.pixel(8, 6), platform::kBlackPixel);
    EXPECT_EQ(s.pixel(7, 7), platform::kBlackPixel);
    // Other raster operations go the stretching way and ignore the clip.
    EXPECT_TRUE(pic.Draw(dc, &dst, &src, &away, platform::kSrcInvert));
    EXPECT_EQ(s.pixel(14, 14) & 0xFFFFFF, platform::kWhitePixel);
    EXPECT_EQ(dc.palette(), nullptr) << "a picture without palette selects none";
}

TEST(CDib, MaskAndApplyMask) {
    // Index 0 dark grey (the nearest to black), 1 magenta, 2 white.
    DibBytes d;
    d.width = 3;
    d.height = 1;
    d.clrUsed = 3;
    d.colors = {{20, 20, 20, 0}, {255, 0, 255, 0}, {255, 255, 255, 0}};
    d.bits = {1, 2, 1, 0};
    CDib pic;
    ASSERT_TRUE(pic.Attach(CPackedDib::FromBlock(platform::test::bytes(d.packed()))));
    auto mask = pic.MakeMask(platform::rgb(255, 0, 255));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->BitCount(), 1);
    const platform::Dib& m = mask->GetDib();
    EXPECT_EQ(m.pixel(0, 0), platform::kWhitePixel);
    EXPECT_EQ(m.pixel(1, 0), platform::kBlackPixel);
    EXPECT_EQ(m.pixel(2, 0), platform::kWhitePixel);
    // A palette-index colour reference names the table entry.
    auto byIndex = pic.MakeMask(platform::paletteIndex(2));
    EXPECT_EQ(byIndex->GetDib().pixel(1, 0), platform::kWhitePixel);

    ASSERT_TRUE(pic.ApplyMask(*mask));
    EXPECT_EQ(pic.GetDib().value(0, 0), 0u); // the entry nearest black
    EXPECT_EQ(pic.GetDib().value(1, 0), 2u);
    EXPECT_EQ(pic.GetDib().value(2, 0), 0u);
    CDib other;
    EXPECT_FALSE(other.ApplyMask(*mask));
    auto wrongSize = platform::Dib::create(2, 1, 8);
    ASSERT_TRUE(other.Attach(CPackedDib::FromDib(std::move(*wrongSize))));
    EXPECT_FALSE(pic.ApplyMask(other));
}

// Each depth's rows, and a part that starts inside a byte: the mask marks
// exactly the pixels of the transparent colour.
TEST(CDib, MaskOfAPartAtEachDepth) {
    const platform::ColorRef magenta = platform::rgb(255, 0, 255);
    for (int bits : {1, 4, 8, 24}) {
        auto dib =
            platform::Dib::create(13, 3, bits, {{0, 0, 0, 0}, {255, 0, 255, 0}, {9, 9, 9, 0}});
        ASSERT_TRUE(dib) << bits;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 13; ++x) {
                bool key = (x * 7 + y * 3) % 5 < 2;
                uint32_t other = bits == 1 ? 0u : 2u;
                dib->setValue(x, y, bits == 24 ? (key ? 0xFF00FFu : 0x090909u) : key ? 1u : other);
            }
        CDib pic;
        ASSERT_TRUE(pic.Attach(CPackedDib::FromDib(std::move(*dib))));
        const platform::Rect part{3, 1, 12, 3};
        auto mask = pic.MakeMask(magenta, part);
        ASSERT_NE(mask, nullptr) << bits;
        EXPECT_EQ(mask->Width(), 9);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                bool key = (pic.GetDib().pixel(part.left + x, part.top + y) & 0xFFFFFF) ==
                           platform::pixelOf(magenta);
                EXPECT_EQ(mask->GetDib().value(x, y), key ? 1u : 0u)
                    << bits << " bits at " << x << "," << y;
            }
    }
}

TEST(CDib, EditingThroughADeviceContext) {
    auto dib = platform::Dib::create(4, 4, 8, {{0, 0, 0, 0}, {0, 0, 250, 0}, {250, 250, 250, 0}});
    CDib pic;
    ASSERT_TRUE(pic.Attach(CPackedDib::FromDib(std::move(*dib))));
    platform::DeviceContext* dc = pic.BeginEdit();
    ASSERT_NE(dc, nullptr);
    dc->fillRect({0, 0, 2, 4}, platform::Brush::solid(platform::rgb(255, 0, 0)));
    ASSERT_TRUE(pic.EndEdit(false));
    EXPECT_EQ(pic.GetDib().value(0, 0), 0u);
    dc = pic.BeginEdit();
    dc->fillRect({0, 0, 2, 4}, platform::Brush::solid(platform::rgb(255, 0, 0)));
    dc->fillRect({2, 0, 4, 4}, platform::Brush::solid(platform::rgb(240, 240, 240)));
    ASSERT_TRUE(pic.EndEdit(true));
    EXPECT_EQ(pic.GetDib().value(0, 3), 1u); // red is nearest the table's red
    EXPECT_EQ(pic.GetDib().value(3, 0), 2u);
    EXPECT_FALSE(pic.EndEdit(true)) << "nothing is being edited";
}

TEST(CDib, CreateAndSetPalette) {
    testsupport::TempDir dir;
    CDib source;
    ASSERT_TRUE(source.LoadFile(dir.write("s.bmp", bmp(4, 0, 16))));
    CDib blank;
    ASSERT_TRUE(blank.Create(7, 5, &source));
    EXPECT_EQ(blank.BitCount(), 4);
    EXPECT_EQ(blank.GetPalette(), source.GetPalette()) << "the template's palette is shared";
    EXPECT_EQ(source.GetPalette()->RefCount(), 2);
    CDib screen;
    ASSERT_TRUE(screen.Create(7, 5));
    EXPECT_EQ(screen.BitCount(), 8) << "a true-colour screen gives 8 bits";
    EXPECT_FALSE(screen.Create(0, 5));

    CSharedPaletteRef redRef =
        CSharedPalette::Create(std::vector<platform::PaletteEntry>(3, {200, 10, 20, 0}));
    CSharedPalette* red = redRef.get();
    ASSERT_TRUE(blank.SetPalette(red));
    EXPECT_EQ(red->RefCount(), 2);
    redRef.reset();
    EXPECT_EQ(blank.GetPalette(), red) << "the picture keeps its own reference";
    EXPECT_EQ(red->RefCount(), 1);
    EXPECT_EQ(blank.GetDib().colors()[2], (platform::RgbQuad{20, 10, 200, 0}));
    EXPECT_EQ(blank.GetDib().colors()[3], source.GetDib().colors()[3]) << "only as many as given";
    EXPECT_EQ(source.GetPalette()->RefCount(), 1);
    EXPECT_FALSE(blank.SetPalette(nullptr));
}

TEST(CSharedPalette, WrappingSharesAndReleasingFrees) {
    const size_t before = CSharedPalette::LiveCount();
    auto palette = std::make_shared<const platform::Palette>(
        std::vector<platform::PaletteEntry>{{1, 2, 3, 0}});
    CSharedPaletteRef a = CSharedPalette::Wrap(palette);
    CSharedPaletteRef b = CSharedPalette::Wrap(palette);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->RefCount(), 2);
    EXPECT_FALSE(a->IsOwned());
    EXPECT_EQ(CSharedPalette::FromPalette(palette.get()), a.get());
    EXPECT_EQ(CSharedPalette::LiveCount(), before + 1);
    {
        CSharedPaletteRef copy = a; // a copy holds a reference of its own
        EXPECT_EQ(a->RefCount(), 3);
    }
    a.reset();
    EXPECT_EQ(CSharedPalette::LiveCount(), before + 1);
    b.reset();
    EXPECT_EQ(CSharedPalette::LiveCount(), before);
    EXPECT_EQ(CSharedPalette::FromPalette(palette.get()), nullptr);
    EXPECT_FALSE(CSharedPalette::Wrap(nullptr));
    {
        CMaskedDib pic;
        auto dib = platform::Dib::create(2, 2, 8);
        pic.Attach(CPackedDib::FromDib(std::move(*dib)));
        EXPECT_EQ(CSharedPalette::LiveCount(), before + 1);
    }
    EXPECT_EQ(CSharedPalette::LiveCount(), before) << "the picture's palette went with it";
}

} // namespace
