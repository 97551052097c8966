// Where the frame puts the screen on view, which scroll bars that needs, and
// where scroll requests move them.

#include "platform/ui/messages.h"
#include "shell/frame_layout.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;
using platform::Size;

TEST(FrameLayout, SmallScreenIsCentredWithoutBars) {
    CScreenPlacement p = PlaceScreen({0, 0, 1024, 768}, {640, 480}, {}, 16, 16, 0, 0);
    EXPECT_EQ(p.screen, (Rect{192, 144, 832, 624}));
    EXPECT_FALSE(p.hBar);
    EXPECT_FALSE(p.vBar);
    EXPECT_EQ(p.client, (Rect{0, 0, 1024, 768}));
    // Odd halves are truncated.
    p = PlaceScreen({0, 0, 641, 481}, {300, 200}, {}, 16, 16, 0, 0);
    EXPECT_EQ(p.screen.topLeft(), (platform::Point{170, 140}));
}

TEST(FrameLayout, BarsWhenTheClientIsSmaller) {
    struct Case {
        Rect client;
        bool h, v;
        Rect screen;
        int hMax, hPage, vMax, vPage;
    };
    const Case cases[] = {
        // Narrower only: the horizontal bar eats into the height, which still fits.
        {{0, 0, 600, 600}, true, false, {0, 52, 640, 532}, 639, 600, 531, 584},
        // Narrower, and the horizontal bar makes it too low as well.
        {{0, 0, 600, 490}, true, true, {0, 0, 640, 480}, 639, 584, 479, 474},
        // Lower only, but the vertical bar makes it too narrow.
        {{0, 0, 650, 400}, true, true, {0, 0, 640, 480}, 639, 634, 479, 384},
        // Both.
        {{0, 0, 320, 240}, true, true, {0, 0, 640, 480}, 639, 304, 479, 224},
    };
    for (const Case& c : cases) {
        CScreenPlacement p = PlaceScreen(c.client, {640, 480}, {}, 16, 16, 0, 0);
        EXPECT_EQ(p.hBar, c.h) << c.client.right;
        EXPECT_EQ(p.vBar, c.v) << c.client.right;
        EXPECT_EQ(p.screen, c.screen) << c.client.right;
        EXPECT_EQ(p.h.max, c.hMax);
        EXPECT_EQ(p.h.page, c.hPage);
        EXPECT_EQ(p.v.max, c.vMax);
        EXPECT_EQ(p.v.page, c.vPage);
    }
    // Present positions are kept within the range.
    CScreenPlacement p = PlaceScreen({0, 0, 320, 240}, {640, 480}, {}, 16, 16, 5000, 7);
    EXPECT_EQ(p.h.pos, 639);
    EXPECT_EQ(p.v.pos, 7);
}

TEST(FrameLayout, SizingModes) {
    Size area{1024, 768};
    EXPECT_EQ(SizeScreen(area, {640, 480}, {0, {}, {}}), (Size{640, 480}));
    EXPECT_EQ(SizeScreen(area, {640, 480}, {1, {0, 0}, {1, 1}}), (Size{1024, 768}));
    EXPECT_EQ(SizeScreen(area, {640, 480}, {1, {1200, 100}, {1, 1}}), (Size{1200, 768}));
    // Keep the aspect: 16:9 on a 4:3 area is limited by the width, 1:1 by the height.
    EXPECT_EQ(SizeScreen(area, {640, 480}, {2, {0, 0}, {16, 9}}), (Size{1024, 576}));
    EXPECT_EQ(SizeScreen(area, {640, 480}, {2, {0, 0}, {1, 1}}), (Size{768, 768}));
    // 768 × 3 / 7 = 329.14, rounded to the nearest.
    EXPECT_EQ(SizeScreen({1000, 768}, {1, 1}, {2, {0, 0}, {3, 7}}), (Size{329, 768}));
    // Minimums win, keeping the aspect from them.
    EXPECT_EQ(SizeScreen({300, 300}, {1, 1}, {2, {640, 0}, {4, 3}}), (Size{640, 480}));
    EXPECT_EQ(SizeScreen({300, 300}, {1, 1}, {2, {0, 600}, {4, 3}}), (Size{800, 600}));
    // No aspect to keep: stretched rather than divided by zero.
    EXPECT_EQ(SizeScreen(area, {1, 1}, {2, {0, 0}, {0, 3}}), (Size{1024, 768}));
}

TEST(FrameLayout, ScrollRequests) {
    using namespace platform;
    // Range 0..639 in a client 304 wide: positions 0..336.
    struct Case {
        int code, track, pos, expected;
    };
    const Case cases[] = {
        {kScrollLineDown, 0, 0, 1},          {kScrollLineUp, 0, 0, 0},
        {kScrollPageDown, 0, 10, 314},       {kScrollPageDown, 0, 100, 336},
        {kScrollPageUp, 0, 100, 0},          {kScrollThumbTrack, 200, 0, 200},
        {kScrollThumbPosition, 900, 0, 336}, {kScrollTop, 0, 300, 0},
        {kScrollBottom, 0, 0, 336},          {kScrollEnd, 0, 42, 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollTarget(c.code, c.track, c.pos, 639, 304), c.expected) << c.code;
    // A client larger than the range cannot scroll.
    EXPECT_EQ(ScrollTarget(kScrollLineDown, 0, 0, 639, 1024), 0);
}

} // namespace
