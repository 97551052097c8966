// The period pages beside Chromium's rendering of them: the main blocks of
// each page (told apart by their solid colours) stand within a few pixels of
// where Chromium puts them. Skipped where Chromium is not installed.

#include "platform/gfx/color.h"
#include "platform/web/html_image.h"
#include "platform/web/html_render.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform;

const std::string kPeriod = std::string(RELIGION_FIXTURES) + "/html/period/";
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Fonts, and where the two browsers of the time differed, move boxes a little.
constexpr int kTolerance = 6;

struct Box {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

template <class ColourAt> Box boxOf(uint32_t rgb, ColourAt colourAt) {
    Box b;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (colourAt(x, y) == rgb) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b;
}

std::string describe(const Box& b) {
    std::ostringstream s;
    s << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
    return s.str();
}

bool haveChromium() {
    return std::system("command -v chromium >/dev/null 2>&1") == 0;
}

// Chromium's screenshot of the page, or nullopt.
std::optional<RgbaImage> chromiumShot(const std::string& page) {
    std::string out = testing::TempDir() + "/chromium_" + std::to_string(std::rand()) + ".png";
    std::string command =
        "timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars "
        "--force-device-scale-factor=1 --force-color-profile=srgb --window-size=" +
        std::to_string(kWidth) + "," + std::to_string(kHeight) + " --screenshot=" + out +
        " 'file://" + kPeriod + page + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    std::ifstream in(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(out.c_str());
    return decodeHtmlImage(bytes);
}

TEST(PeriodPagesBesideChromium, MainBlocksStandWhereChromiumPutsThem) {
    if (!haveChromium())
        GTEST_SKIP() << "chromium is not installed";
    struct Page {
        const char* file;
        std::vector<std::pair<const char*, uint32_t>> blocks;
    };
    const Page pages[] = {
        {"glossary.htm", {{"letter bar", 0xC0A060}, {"letters", 0xE8D8A7}}},
        {"tables.htm",
         {{"title", 0x003366},
          {"sections", 0xCCCC99},
          {"text", 0xFFFFEE},
          {"facts", 0xE0E8F0},
          {"facts border", 0x336699},
          {"saying", 0xF0C0C0},
          {"footer", 0x996633}}},
        {"floats.htm",
         {{"temple on the left", 0x2060A0},
          {"cross on the right", 0xA02060},
          {"parts", 0xDDEEDD},
          {"ages", 0xEEDDCC},
          {"rule", 0x663300}}},
    };
    for (const Page& page : pages) {
        std::optional<RgbaImage> theirs = chromiumShot(page.file);
        ASSERT_TRUE(theirs) << page.file;
        ASSERT_EQ(theirs->width, kWidth);
        ASSERT_GE(theirs->height, kHeight);
        std::optional<HtmlRendering> ours = renderHtml(kPeriod + page.file, kWidth, kHeight);
        ASSERT_TRUE(ours) << page.file;
        for (const auto& [name, colour] : page.blocks) {
            Box a = boxOf(colour, [&](int x, int y) {
                Pixel p = ours->surface.pixel(x, y);
                return uint32_t(pixelRed(p)) << 16 | uint32_t(pixelGreen(p)) << 8 | pixelBlue(p);
            });
            Box b = boxOf(colour, [&](int x, int y) {
                return theirs->pixels[size_t(y) * size_t(theirs->width) + size_t(x)] & 0xFFFFFF;
            });
            std::string where = std::string(page.file) + " " + name + ": ours " + describe(a) +
                                ", Chromium's " + describe(b);
            EXPECT_FALSE(a.empty()) << where;
            EXPECT_FALSE(b.empty()) << where;
            EXPECT_NEAR(a.left, b.left, kTolerance) << where;
            EXPECT_NEAR(a.top, b.top, kTolerance) << where;
            EXPECT_NEAR(a.right, b.right, kTolerance) << where;
            EXPECT_NEAR(a.bottom, b.bottom, kTolerance) << where;
        }
    }
}

} // namespace
