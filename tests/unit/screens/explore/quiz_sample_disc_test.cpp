// The quiz over the sample disc's question files, found through its path.inf.

#include "content/vocabulary.h"
#include "platform/base/files.h"
#include "screens/explore/quiz_quest_state.h"
#include "shell/content_location.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class QuizOnSampleDisc : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef RELIGION_SAMPLE_DISC
        GTEST_SKIP() << "built without the sample disc";
#else
        std::string root = std::string(RELIGION_SAMPLE_DISC) + "/";
        ASSERT_TRUE(disc.LoadPathMap(root + "path.inf", root, root)) << disc.PathMapError();
#endif
    }
    CContentLocation disc;
};

TEST_F(QuizOnSampleDisc, AQuizOverAllReligionsAsksDifferentNumbers) {
    std::set<int> religionsSeen;
    int over25 = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        CQuizQuestState quiz(QuizAllSetup(30), disc, seed);
        ASSERT_EQ(quiz.Total(), 30);
        std::set<int> numbers;
        for (bool on = quiz.NextQuestion(); on; on = quiz.FeedbackClosed()) {
            const int q = quiz.QuestionNumber(), r = quiz.QuestionReligion();
            numbers.insert(q);
            religionsSeen.insert(r);
            ASSERT_GE(r, 1);
            ASSERT_LE(r, 9);
            if (q > 25) {
                ++over25;
                EXPECT_NE(r, 9) << "seed " << seed << " question " << q;
            }
            EXPECT_EQ(quiz.QuestionFile(), "qu" + ReligionCode(r) + ".txt");
            EXPECT_EQ(quiz.QuestionLoad(), CQuizQuestionLoad::Complete)
                << quiz.QuestionFile() << " " << q;
            EXPECT_FALSE(quiz.QuestionText().empty());
            EXPECT_TRUE(platform::fileExists(quiz.PicturePath())) << quiz.PicturePath();
            EXPECT_NE(quiz.Answer(0), CQuizAnswer::Ignored);
        }
        EXPECT_EQ(numbers.size(), 30u) << "seed " << seed;
        EXPECT_EQ(quiz.ScoreText(), std::to_string(quiz.Score()) + "/30");
    }
    EXPECT_EQ(religionsSeen.size(), 9u);
    EXPECT_GT(over25, 100) << "numbers above 25 were asked";
}

TEST_F(QuizOnSampleDisc, ATestDrawsFromItsReligionsPool) {
    struct Case {
        int religion, pool;
    } cases[] = {{3, 50}, {4, 39}, {9, 25}, {1, 40}, {8, 40}};
    for (const Case& c : cases) {
        std::set<int> drawn;
        for (uint32_t seed = 0; seed < 300; ++seed) {
            CQuizQuestState quiz(QuizTestSetup(c.religion), disc, seed);
            ASSERT_EQ(quiz.Total(), 20);
            drawn.insert(quiz.QuestionList().begin(), quiz.QuestionList().end());
            ASSERT_TRUE(quiz.NextQuestion());
            EXPECT_EQ(quiz.QuestionFile(), "qu" + ReligionCode(c.religion) + ".txt");
            EXPECT_EQ(quiz.QuestionLoad(), CQuizQuestionLoad::Complete);
        }
        // Every number of the pool comes up and none beyond it.
        EXPECT_EQ(drawn.size(), size_t(c.pool)) << "religion " << c.religion;
        EXPECT_EQ(*drawn.begin(), 1);
        EXPECT_EQ(*drawn.rbegin(), c.pool) << "religion " << c.religion;
    }
}

TEST_F(QuizOnSampleDisc, ScoreAndResult) {
    CQuizQuestState quiz(QuizAllSetup(10), disc, 2026);
    ASSERT_TRUE(quiz.NextQuestion());
    EXPECT_EQ(quiz.ScoreText(), "0/0");
    EXPECT_EQ(quiz.NumberText(), "1/10");
    int right = 0;
    do {
        // Right on the first seven.
        const bool answerRight = quiz.Current() <= 7;
        const int pick = answerRight ? quiz.CorrectPosition() : (quiz.CorrectPosition() + 1) % 3;
        right += quiz.Answer(pick) == CQuizAnswer::Right;
    } while (quiz.FeedbackClosed());
    EXPECT_EQ(right, 7);
    EXPECT_EQ(quiz.ScoreText(), "7/10");
    EXPECT_EQ(quiz.ResultText(), "Η βαθμολογία σας είναι 7 σωστά από 10");
}

} // namespace
