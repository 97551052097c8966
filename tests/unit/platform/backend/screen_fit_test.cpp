// Where the logical screen goes in a real window, and where the pointer lands.

#include "platform/backend/backend_options.h"
#include "platform/backend/sdl/screen_fit.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ScreenFit, LargestWholeFactorCentredWithBars) {
    struct Case {
        Size output;
        int requested;
        int factor;
        Rect dest;
    } cases[] = {
        {{640, 480}, 0, 1, {0, 0, 640, 480}},
        {{1920, 1080}, 0, 2, {320, 60, 1600, 1020}}, // 3x would be 1440 high
        {{1280, 1024}, 0, 2, {0, 32, 1280, 992}},
        {{2560, 1440}, 0, 3, {320, 0, 2240, 1440}},
        {{1279, 959}, 0, 1, {319, 239, 959, 719}},   // one pixel short of 2x
        {{1920, 1080}, 1, 1, {640, 300, 1280, 780}}, // --scale 1
        {{1920, 1080}, 5, 2, {320, 60, 1600, 1020}}, // too big: the largest that fits
        {{320, 480}, 0, 0, {0, 120, 320, 360}},      // too small: shrunk, proportions kept
        {{0, 0}, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ScreenFit f = fitScreen(c.output, {640, 480}, c.requested);
        EXPECT_EQ(f.factor, c.factor) << c.output.cx << "x" << c.output.cy;
        EXPECT_EQ(f.dest, c.dest) << c.output.cx << "x" << c.output.cy;
    }
}

TEST(ScreenFit, PointerMapsBackToLogicalPixelsAndBarsClampToTheEdge) {
    ScreenFit f = fitScreen({1920, 1080}, {640, 480}); // 2x at (320, 60)
    struct Case {
        Point window;
        Point logical;
        bool picture;
    } cases[] = {
        {{320, 60}, {0, 0}, true},
        {{321, 61}, {0, 0}, true}, // both window pixels of one logical pixel
        {{322, 62}, {1, 1}, true},
        {{1599, 1019}, {639, 479}, true},
        {{1600, 1020}, {639, 479}, false},
        {{100, 10}, {0, 0}, false}, // on the bar, left of the picture
        {{319, 500}, {0, 220}, false},
        {{960, 540}, {320, 240}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowToLogical(c.window, f, {640, 480}), c.logical)
            << c.window.x << "," << c.window.y;
        EXPECT_EQ(onPicture(c.window, f), c.picture) << c.window.x << "," << c.window.y;
    }
    // A shrunk screen maps through the fraction.
    ScreenFit small = fitScreen({320, 240}, {640, 480});
    EXPECT_EQ(windowToLogical({160, 120}, small, {640, 480}), (Point{320, 240}));
}

TEST(ScreenFit, WindowFactorFitsTheDisplay) {
    EXPECT_EQ(windowFactor({1920, 1040}, {640, 480}), 2);
    EXPECT_EQ(windowFactor({1920, 1040}, {640, 480}, 1), 1);
    EXPECT_EQ(windowFactor({1920, 1040}, {640, 480}, 4), 2);
    EXPECT_EQ(windowFactor({800, 400}, {640, 480}), 1) << "never below 1 for a window";
}

TEST(BackendOptions, ScaleAndFilter) {
    std::vector<std::string> args{"--scale", "3", "x", "--filter", "linear"};
    BackendOptions o;
    std::string error;
    ASSERT_TRUE(takeBackendOptions(args, o, error)) << error;
    EXPECT_EQ(o.scale, 3);
    EXPECT_TRUE(o.linearFilter);
    EXPECT_EQ(args, std::vector<std::string>{"x"});
    for (auto bad : {std::vector<std::string>{"--scale", "0"},
                     {"--scale", "2x"},
                     {"--filter", "cubic"},
                     {"--scale"}}) {
        BackendOptions b;
        EXPECT_FALSE(takeBackendOptions(bad, b, error));
        EXPECT_NE(error, "");
    }
}

TEST(ScreenFit, WindowPlaceStaysOnTheDisplayAndMapsBack) {
    // A display of 1920 x 1080 whose usable part starts below a 40-pixel panel.
    Rect usable{0, 40, 1920, 1080};
    struct Case {
        Point origin;
        Size size;
        int factor;
        Point position;
        Point back; // the place the window answers with
    } cases[] = {
        {{80, 30}, {1280, 960}, 2, {160, 100}, {80, 30}},
        {{80, 61}, {1280, 960}, 2, {160, 120}, {80, 40}}, // 80 pixels of room below the panel
        {{0, 0}, {1280, 960}, 2, {0, 40}, {0, 0}},
        {{400, 300}, {1280, 960}, 2, {640, 120}, {320, 40}}, // pushed back inside
        {{-50, -9}, {640, 480}, 1, {0, 40}, {0, 0}},
        {{10, 10}, {2560, 1920}, 4, {0, 40}, {0, 0}}, // larger than the display: top-left
    };
    for (const Case& c : cases) {
        Point at = windowPosition(c.origin, usable, c.size, c.factor);
        EXPECT_EQ(at, c.position) << c.origin.x << "," << c.origin.y;
        EXPECT_EQ(windowOrigin(at, usable, c.factor), c.back) << c.origin.x << "," << c.origin.y;
    }
    // Moved by the user partly off the display: the place floors, so that it
    // comes back to the same pixel.
    EXPECT_EQ(windowOrigin({-3, 37}, usable, 2), (Point{-2, -2}));
    EXPECT_EQ(windowOrigin({161, 163}, usable, 2), (Point{80, 61}));
}
