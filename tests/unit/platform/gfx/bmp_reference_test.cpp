// Bitmaps written by another program (ImageMagick) must read and draw to
// exactly the pixels that program decodes from them; our PNG must decode
// back to the surface it was written from.

#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/png.h"
#include "support/temp_dir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

// Called by full path: another `convert` may come first on the path.
const char* const kConvert = "/usr/bin/convert";

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        if (::pclose(p) != 0)
            return {};
    }
    return out;
}

// The RGB bytes ImageMagick decodes from an image file.
std::string decoded(const std::string& path) {
    return run(std::string(kConvert) + " '" + path + "' -depth 8 rgb:- 2>/dev/null");
}

std::string rgbOf(const Surface& s) {
    std::string out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            Pixel p = s.pixel(x, y);
            out += char(pixelRed(p));
            out += char(pixelGreen(p));
            out += char(pixelBlue(p));
        }
    return out;
}

class BmpReference : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access(kConvert, X_OK) != 0)
            GTEST_SKIP() << kConvert << " is not installed (scripts/setup installs it)";
        // A smooth four-corner gradient with an odd width, so rows need padding.
        source = dir / "source.png";
        ASSERT_FALSE(run(std::string(kConvert) +
                         " -size 37x23 xc: -sparse-color Bilinear "
                         "'0,0 red 36,0 blue 0,22 green 36,22 yellow' '" +
                         source + "' && echo ok")
                         .empty());
    }
    testsupport::TempDir dir;
    std::string source;
};

TEST_F(BmpReference, EachDepthAndRle8MatchesTheOtherProgramsDecoding) {
    struct Case {
        const char* name;
        const char* options;
        int bits;
        uint32_t compression;
    } cases[] = {
        {"1 bit", "-monochrome -compress None", 1, kBiRgb},
        {"4 bits", "-colors 12 -compress None", 4, kBiRgb},
        {"8 bits", "-colors 200 -type Palette -compress None", 8, kBiRgb},
        {"8 bits RLE", "-colors 200 -type Palette -compress RLE", 8, kBiRle8},
        {"8 bits RLE, few colours", "-colors 5 -type Palette -compress RLE -define bmp:format=bmp3",
         8, kBiRle8},
        {"24 bits", "-type TrueColor -compress None", 24, kBiRgb},
        {"24 bits top-down", "-type TrueColor -compress None -flip", 24, kBiRgb},
    };
    for (const Case& c : cases) {
        std::string bmp = dir / (std::string(c.name) + ".bmp");
        ASSERT_FALSE(run(std::string(kConvert) + " '" + source + "' " + c.options +
                         " 'BMP3:" + bmp + "' && echo ok")
                         .empty())
            << c.name;
        std::string err;
        auto dib = Dib::load(bmp, &err);
        ASSERT_TRUE(dib) << c.name << ": " << err;
        EXPECT_EQ(dib->bitCount(), c.bits) << c.name;
        EXPECT_EQ(dib->header().compression, c.compression) << c.name;
        Surface s(dib->width(), dib->height());
        DeviceContext dc(s);
        ASSERT_TRUE(dc.drawDib(*dib, s.bounds(), {0, 0, dib->width(), dib->height()}));
        std::string expected = decoded(bmp);
        ASSERT_EQ(expected.size(), size_t(37 * 23 * 3)) << c.name;
        EXPECT_TRUE(rgbOf(s) == expected) << c.name << ": pixels differ";
    }
}

TEST_F(BmpReference, PngDecodesBackToTheSurface) {
    auto dib = Dib::load(dir.write("x.bmp", ""), nullptr);
    EXPECT_FALSE(dib);
    std::string bmp = dir / "p.bmp";
    run(std::string(kConvert) + " '" + source + "' -type TrueColor 'BMP3:" + bmp + "'");
    dib = Dib::load(bmp);
    ASSERT_TRUE(dib);
    Surface s(dib->width(), dib->height());
    DeviceContext(s).drawDib(*dib, s.bounds(), s.bounds());
    std::string err;
    std::string png = dir / "out.png";
    ASSERT_TRUE(writePng(s, png, &err)) << err;
    EXPECT_TRUE(decoded(png) == rgbOf(s));
    EXPECT_FALSE(encodePng(Surface()));
    EXPECT_FALSE(writePng(s, dir / "no/such/folder/out.png", &err));
    EXPECT_FALSE(err.empty());
}

} // namespace
} // namespace platform
