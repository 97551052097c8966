// The full picture's drawing: the caption across the top in one line, black
// on white behind the characters, clipped at the window's edges; nothing
// over the picture for an empty caption.

#include "platform/gfx/device_context.h"
#include "platform/gfx/surface.h"
#include "screens/popups/full_pic.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr platform::Pixel kWhite = 0xFFFFFF;
constexpr platform::Pixel kBlack = 0x000000;

struct Drawn {
    platform::Surface surface{640, 480};
    // Columns of the top band (rows 0 to 39) that hold any white pixel, and
    // the lowest row that does.
    int firstWhiteColumn = -1;
    int lastWhiteColumn = -1;
    int lastWhiteRow = -1;
    int nonBlackBelowBand = 0;
};

Drawn draw(const std::string& caption) {
    Drawn d;
    platform::DeviceContext dc{d.surface};
    dc.fillRect({0, 0, 640, 480}, platform::Brush::solid(platform::rgb(0, 0, 0)));
    CDib none; // a missing picture draws nothing
    CFullPic::Draw(dc, none, caption);
    for (int y = 0; y < 480; ++y) {
        const platform::Pixel* row = d.surface.row(y);
        for (int x = 0; x < 640; ++x) {
            const platform::Pixel p = row[x] & 0xFFFFFF;
            if (y >= 40 && p != kBlack)
                ++d.nonBlackBelowBand;
            if (y < 40 && p == kWhite) {
                if (d.firstWhiteColumn < 0 || x < d.firstWhiteColumn)
                    d.firstWhiteColumn = x;
                d.lastWhiteColumn = std::max(d.lastWhiteColumn, x);
                d.lastWhiteRow = std::max(d.lastWhiteRow, y);
            }
        }
    }
    return d;
}

TEST(FullPic, ShortCaptionIsCentredOnWhiteInOneLine) {
    Drawn d = draw("Ινδουισμός: η λατρεία");
    ASSERT_GE(d.firstWhiteColumn, 0) << "no caption drawn";
    EXPECT_GT(d.firstWhiteColumn, 100);
    EXPECT_LT(d.lastWhiteColumn, 540);
    // Centred: the margins on either side differ by a pixel at most.
    EXPECT_LE(std::abs(d.firstWhiteColumn - (639 - d.lastWhiteColumn)), 1);
    EXPECT_LT(d.lastWhiteRow, 22) << "one line of a 16-pixel font";
    EXPECT_EQ(d.nonBlackBelowBand, 0);
}

TEST(FullPic, WideCaptionIsClippedNotWrapped) {
    std::string wide;
    for (int i = 0; i < 12; ++i)
        wide += "Μια πολύ μεγάλη λεζάντα ";
    Drawn d = draw(wide);
    EXPECT_EQ(d.firstWhiteColumn, 0);
    EXPECT_EQ(d.lastWhiteColumn, 639);
    EXPECT_LT(d.lastWhiteRow, 22) << "the caption was wrapped onto a second line";
    EXPECT_EQ(d.nonBlackBelowBand, 0);
}

TEST(FullPic, EmptyCaptionDrawsNothing) {
    Drawn d = draw("");
    EXPECT_EQ(d.firstWhiteColumn, -1);
    EXPECT_EQ(d.nonBlackBelowBand, 0);
}

TEST(FullPic, CaptionFontFollowsTheScreenResolution) {
    EXPECT_EQ(CFullPic::CaptionFontHeight(96), -16);
    EXPECT_EQ(CFullPic::CaptionFontHeight(120), -12);
    EXPECT_EQ(CFullPic::CaptionFontHeight(72), -21);
}

TEST(FullPic, WithoutParametersTheScreenIsNotCreated) {
    CFullPic screen;
    EXPECT_FALSE(screen.CreateContext({}));
    EXPECT_FALSE(screen.exists());
}

} // namespace
