// The viewer's picture in its frame: the shape kept, as large as fits,
// centred, with truncated arithmetic; and its position line.

#include "trails/trail_picture_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

TEST(TrailPictureFit, KeepsTheShapeAndCentres) {
    const Rect frame{20, 56, 330, 290}; // 310 x 234
    struct Case {
        int pw, ph;
        Rect expected;
    } cases[] = {
        {180, 180, {58, 56, 292, 290}}, // square in a wide frame: full height, centred
        {240, 180, {20, 57, 330, 289}}, // wider than the frame's shape: full width
        {150, 200, {87, 56, 262, 290}}, // tall: full height, 175 wide
        {10, 10, {58, 56, 292, 290}},   // small pictures are enlarged
        {310, 234, {20, 56, 330, 290}}, // the frame's own size
        {1000, 1, {20, 173, 330, 173}}, // a thin line: its height truncates to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPictureInFrame(c.pw, c.ph, frame), c.expected) << c.pw << "x" << c.ph;
}

TEST(TrailPictureFit, NothingWithoutArea) {
    const Rect frame{0, 0, 100, 100};
    EXPECT_TRUE(FitPictureInFrame(0, 10, frame).isEmpty());
    EXPECT_TRUE(FitPictureInFrame(10, 0, frame).isEmpty());
    EXPECT_TRUE(FitPictureInFrame(10, 10, {5, 5, 5, 50}).isEmpty());
    EXPECT_TRUE(FitPictureInFrame(-4, 10, frame).isEmpty());
}

TEST(TrailPictureFit, SlideInfo) {
    EXPECT_EQ(TrailSlideInfo(1, 3), "1 από 3");
    EXPECT_EQ(TrailSlideInfo(12, 7), "12 από 7");
}

} // namespace
