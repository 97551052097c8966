#include "screens/explore/quiz_draw.h"
#include "screens/explore/quiz_setup.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using Captions = std::array<std::string, 3>;

TEST(QuizDraw, PoolSizes) {
    struct Case {
        int mode, religion, pool;
    } cases[] = {
        {kQuizTest, 1, 40}, {kQuizTest, 2, 40}, {kQuizTest, 3, 50}, {kQuizTest, 4, 39},
        {kQuizTest, 5, 40}, {kQuizTest, 8, 40}, {kQuizTest, 9, 25}, {kQuizAll, 0, 40},
        {kQuizAll, 9, 40},  {kQuizTest, 0, 0},  {kQuizTest, 10, 0}, {0, 1, 0},
        {3, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuizPoolSize(c.mode, c.religion), c.pool) << c.mode << " " << c.religion;
}

TEST(QuizDraw, MenuSetups) {
    CQuizSetup test = QuizTestSetup(4);
    EXPECT_EQ(test.mode, kQuizTest);
    EXPECT_EQ(test.religion, 4);
    EXPECT_EQ(test.count, 20);
    CQuizSetup all = QuizAllSetup(30);
    EXPECT_EQ(all.mode, kQuizAll);
    EXPECT_EQ(all.count, 30);
}

TEST(QuizDraw, QuestionListHasNoRepeatsAndStaysInThePool) {
    struct Case {
        int pool, n;
        size_t length;
    } cases[] = {{40, 30, 30}, {40, 10, 10}, {25, 20, 20}, {50, 20, 20}, {39, 39, 39},
                 {25, 30, 25}, {40, 0, 0},   {0, 20, 0},   {40, -3, 0}};
    for (const Case& c : cases) {
        for (uint32_t seed = 0; seed < 50; ++seed) {
            CQuizRandom random(seed);
            std::vector<int> list = DrawQuestionList(c.pool, c.n, random);
            ASSERT_EQ(list.size(), c.length) << c.pool << " " << c.n;
            EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
            for (int q : list) {
                EXPECT_GE(q, 1);
                EXPECT_LE(q, c.pool);
            }
        }
    }
}

TEST(QuizDraw, QuestionListIsTheSameForTheSameSeed) {
    CQuizRandom a(77), b(77), c(78);
    std::vector<int> first = DrawQuestionList(40, 30, a);
    EXPECT_EQ(first, DrawQuestionList(40, 30, b));
    EXPECT_NE(first, DrawQuestionList(40, 30, c));
}

TEST(QuizDraw, EveryOrderOfTheWholePoolCanComeUp) {
    // Drawing all of a pool of 3: the six orders come up, none favoured much.
    std::map<std::vector<int>, int> seen;
    for (uint32_t seed = 0; seed < 6000; ++seed) {
        CQuizRandom random(seed);
        ++seen[DrawQuestionList(3, 3, random)];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen) {
        EXPECT_GT(times, 800);
        EXPECT_LT(times, 1200);
    }
}

TEST(QuizDraw, ReligionNineOnlyForTheFirst25Questions) {
    CQuizRandom random(1);
    std::set<int> early, late;
    for (int i = 0; i < 2000; ++i) {
        early.insert(DrawQuestionReligion(1 + i % 25, random));
        late.insert(DrawQuestionReligion(26 + i % 15, random));
    }
    EXPECT_EQ(early, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(late, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // No file has these: an answer at once, not an endless redraw.
    EXPECT_EQ(DrawQuestionReligion(41, random), -1);
    EXPECT_EQ(DrawQuestionReligion(0, random), -1);
}

TEST(QuizDraw, CaptionsByCorrectPosition) {
    const Captions answers{"right", "wrong 1", "wrong 2"};
    struct Case {
        int k;
        Captions captions;
    } cases[] = {
        {0, {"right", "wrong 1", "wrong 2"}},
        {1, {"wrong 1", "right", "wrong 2"}},
        {2, {"wrong 2", "wrong 1", "right"}},
    };
    for (const Case& c : cases) {
        Captions captions = ArrangeAnswers(answers, c.k);
        EXPECT_EQ(captions, c.captions) << c.k;
        EXPECT_EQ(captions[size_t(c.k)], "right");
    }
}

} // namespace
