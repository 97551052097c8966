#include "screens/explore/index_rules.h"
#include "screens/explore/quiz_menu.h"

#include <gtest/gtest.h>

TEST(IndexRules, ScrollRangeInStepsOf19) {
    struct Case {
        int content, window, max;
    } cases[] = {
        {760, 285, 26}, // (760 + 19 - 285) / 19
        {285, 285, 0},  // fits exactly: no scroll bar
        {100, 285, 0},  {0, 285, 0}, {286, 285, 1}, {494, 278, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexScrollMax(c.content, c.window), c.max) << c.content << " in " << c.window;
}

TEST(IndexRules, OffsetFollowsTheThumbAndStaysInTheList) {
    EXPECT_EQ(IndexScrollOffset(0, 760, 285), 0);
    EXPECT_EQ(IndexScrollOffset(3, 760, 285), -57);
    // The last step would show past the end: the last block sits at the foot.
    EXPECT_EQ(IndexScrollOffset(26, 760, 285), 285 - 760);
    EXPECT_EQ(IndexScrollOffset(-2, 760, 285), 0);
    // A list that fits never moves.
    EXPECT_EQ(IndexScrollOffset(5, 100, 285), 0);
    EXPECT_EQ(ClampIndexOffset(285, 760, 285), 0);
    EXPECT_EQ(ClampIndexOffset(-1000, 760, 285), -475);
}

TEST(IndexRules, BlocksAreWholeSteps) {
    EXPECT_EQ(IndexBlockHeight(0), 19);
    EXPECT_EQ(IndexBlockHeight(16), 19);
    EXPECT_EQ(IndexBlockHeight(19), 19);
    EXPECT_EQ(IndexBlockHeight(20), 38);
    EXPECT_EQ(IndexBlockHeight(33), 38);
}

TEST(IndexRules, SlideReferences) {
    struct Case {
        const char* link;
        const char* screen; // null: GO does nothing
        int religion, subject, slide;
    } cases[] = {
        {"asCHWO_12", "CAspectMatrix", 1, 1, 12},
        {"ciISWP_3", "CIssuesMatrix", 8, 0, 3},
        {"ASCHWO_12", "CAspectMatrix", 1, 1, 12},
        {"Ci_ISWP_x_4", "CIssuesMatrix", -1, -1, 4}, // codes cut at the first '_'
        {"asZZQQ_2", "CAspectMatrix", -1, -1, 2},    // unknown codes pass on as -1
        {"as_", "CAspectMatrix", -1, -1, 0},
        {"xxCHWO_1", nullptr, 0, 0, 0},
        {"asCHWO12", nullptr, 0, 0, 0},
        {"", nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::optional<CIndexTarget> t = IndexGoTarget(c.link);
        ASSERT_EQ(t.has_value(), c.screen != nullptr) << c.link;
        if (!t)
            continue;
        EXPECT_EQ(t->screen, c.screen) << c.link;
        EXPECT_EQ(t->issues, std::string(c.screen) == "CIssuesMatrix") << c.link;
        EXPECT_EQ(t->religion, c.religion) << c.link;
        EXPECT_EQ(t->subject, c.subject) << c.link;
        EXPECT_EQ(t->slide, c.slide) << c.link;
    }
}
