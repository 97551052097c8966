#include "screens/explore/quiz_quest_state.h"
#include "support/folder_content_paths.h"
#include "support/temp_dir.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

using Captions = std::array<std::string, 3>;

// Question q: "Question q", picture "pic q", answers "right q", "wrong q",
// "other q". Questions of `broken` are written as the case says.
std::string QuestionFile(int count, const std::map<int, std::string>& broken = {}) {
    std::string text;
    for (int q = 1; q <= count; ++q) {
        std::string n = std::to_string(q);
        auto it = broken.find(q);
        if (it != broken.end()) {
            text += it->second;
            continue;
        }
        text += "[question_" + n + "]\ninstructions=Question " + n + "\nfile_1=pic" + n +
                "\ntext_1=\"right " + n + "\", \"wrong " + n + "\", \"other " + n + "\"\n";
    }
    return text;
}

class QuizQuest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::FolderContentPaths paths{dir.str()};
};

TEST_F(QuizQuest, PlayingATest) {
    dir.write("quBU.txt", QuestionFile(39));
    CQuizQuestState quiz(QuizTestSetup(4), paths, 11);
    EXPECT_EQ(quiz.Total(), 20);
    EXPECT_EQ(quiz.Current(), 0);
    EXPECT_EQ(quiz.Answer(0), CQuizAnswer::Ignored) << "no question on view yet";

    ASSERT_TRUE(quiz.NextQuestion());
    EXPECT_EQ(quiz.ScoreText(), "0/0");
    EXPECT_EQ(quiz.NumberText(), "1/20");

    int expectedScore = 0;
    for (int i = 1; i <= 20; ++i) {
        ASSERT_FALSE(quiz.Finished());
        const int q = quiz.QuestionNumber();
        const std::string n = std::to_string(q);
        EXPECT_EQ(quiz.QuestionList()[size_t(i - 1)], q);
        EXPECT_EQ(quiz.QuestionReligion(), 4);
        EXPECT_EQ(quiz.QuestionFile(), "quBU.txt");
        EXPECT_EQ(quiz.QuestionLoad(), CQuizQuestionLoad::Complete);
        EXPECT_EQ(quiz.QuestionText(), "Question " + n);
        EXPECT_EQ(quiz.PicturePath(), dir / ("pic" + n + ".bmp"));
        EXPECT_EQ(quiz.NumberText(), std::to_string(i) + "/20");
        EXPECT_EQ(quiz.ScoreText(), std::to_string(expectedScore) + "/" + std::to_string(i - 1));

        const int k = quiz.CorrectPosition();
        EXPECT_EQ(quiz.Captions()[size_t(k)], "right " + n);
        std::set<std::string> captions(quiz.Captions().begin(), quiz.Captions().end());
        EXPECT_EQ(captions, (std::set<std::string>{"right " + n, "wrong " + n, "other " + n}));

        // Right on every third question, wrong otherwise.
        const bool right = i % 3 == 0;
        const int pick = right ? k : (k + 1 + i % 2) % 3;
        EXPECT_EQ(quiz.Answer(pick), right ? CQuizAnswer::Right : CQuizAnswer::Wrong);
        expectedScore += right;
        EXPECT_TRUE(quiz.Busy());
        // Clicks while the feedback is up change nothing.
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(quiz.Answer(p), CQuizAnswer::Ignored);
        EXPECT_EQ(quiz.Score(), expectedScore);
        EXPECT_EQ(quiz.Current(), i);

        EXPECT_EQ(quiz.FeedbackClosed(), i < 20);
        EXPECT_FALSE(quiz.Busy());
    }
    EXPECT_TRUE(quiz.Finished());
    EXPECT_EQ(quiz.Score(), 6);
    EXPECT_EQ(quiz.ScoreText(), "6/20");
    EXPECT_EQ(quiz.ResultText(), "Η βαθμολογία σας είναι 6 σωστά από 20");
    EXPECT_EQ(quiz.Answer(0), CQuizAnswer::Ignored);
    EXPECT_FALSE(quiz.NextQuestion());
    EXPECT_FALSE(quiz.FeedbackClosed());
    EXPECT_EQ(quiz.Current(), 21);
}

TEST_F(QuizQuest, AnswersOutsideTheButtonsAreIgnored) {
    dir.write("quCH.txt", QuestionFile(40));
    CQuizQuestState quiz(QuizTestSetup(1), paths, 3);
    ASSERT_TRUE(quiz.NextQuestion());
    EXPECT_EQ(quiz.Answer(-1), CQuizAnswer::Ignored);
    EXPECT_EQ(quiz.Answer(3), CQuizAnswer::Ignored);
    EXPECT_FALSE(quiz.Busy());
    EXPECT_FALSE(quiz.FeedbackClosed()) << "no feedback is up";
    EXPECT_EQ(quiz.Current(), 1);
}

TEST_F(QuizQuest, TheSameSeedAsksTheSameQuiz) {
    for (int r = 1; r <= 9; ++r)
        dir.write("qu" + std::string(r == 9 ? "TE" : "CH") + ".txt", QuestionFile(40));
    auto play = [&](uint32_t seed) {
        CQuizQuestState quiz(QuizAllSetup(10), paths, seed);
        std::vector<std::pair<int, int>> asked;
        for (bool on = quiz.NextQuestion(); on; on = quiz.FeedbackClosed()) {
            asked.emplace_back(quiz.QuestionReligion(), quiz.QuestionNumber());
            quiz.Answer(0);
        }
        return asked;
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(6));
}

TEST_F(QuizQuest, WhatCannotBeReadKeepsThePreviousQuestion) {
    // In a test of religion 9 (pool 25) with all 25 drawn, every kind of gap
    // comes up; each question is checked against the one before it.
    std::map<int, std::string> broken;
    for (int q = 1; q <= 25; ++q) {
        std::string n = std::to_string(q);
        switch (q % 5) {
        case 0: // no section at all
            broken[q] = "";
            break;
        case 1: // no answers
            broken[q] =
                "[question_" + n + "]\ninstructions=Question " + n + "\nfile_1=pic" + n + "\n";
            break;
        case 2: // no text and no picture, two answers only
            broken[q] = "[question_" + n + "]\ntext_1=\"right " + n + "\", \"wrong " + n + "\"\n";
            break;
        default:
            break;
        }
    }
    dir.write("quTE.txt", QuestionFile(25, broken));
    CQuizQuestState quiz({kQuizTest, 9, 25}, paths, 8);
    ASSERT_EQ(quiz.Total(), 25);

    std::string text, picture;
    for (bool on = quiz.NextQuestion(); on; on = quiz.FeedbackClosed()) {
        const int q = quiz.QuestionNumber();
        const std::string n = std::to_string(q);
        const int k = quiz.CorrectPosition();
        Captions answers{"right " + n, "wrong " + n, "other " + n};
        CQuizQuestionLoad load = CQuizQuestionLoad::Incomplete;
        switch (q % 5) {
        case 0:
            answers = {"", "", ""};
            load = CQuizQuestionLoad::NoSuchQuestion;
            break;
        case 1:
            text = "Question " + n;
            picture = dir / ("pic" + n + ".bmp");
            answers = {"", "", ""};
            break;
        case 2:
            answers[2] = "";
            break;
        default:
            text = "Question " + n;
            picture = dir / ("pic" + n + ".bmp");
            load = CQuizQuestionLoad::Complete;
            break;
        }
        EXPECT_EQ(quiz.QuestionLoad(), load) << q;
        EXPECT_EQ(quiz.QuestionText(), text) << q;
        EXPECT_EQ(quiz.PicturePath(), picture) << q;
        EXPECT_EQ(quiz.Captions()[size_t(k)], answers[0]) << q;
        std::multiset<std::string> shown(quiz.Captions().begin(), quiz.Captions().end());
        EXPECT_EQ(shown, std::multiset<std::string>(answers.begin(), answers.end())) << q;
        // The question counts all the same.
        EXPECT_EQ(quiz.Answer(k), CQuizAnswer::Right);
    }
    EXPECT_EQ(quiz.ResultText(), "Η βαθμολογία σας είναι 25 σωστά από 25");
}

TEST_F(QuizQuest, UnreadableQuestionFiles) {
    struct Case {
        const char* name;
        std::optional<std::string> content; // none: no file
        CQuizQuestionLoad load;
    } cases[] = {
        {"missing", std::nullopt, CQuizQuestionLoad::FileUnreadable},
        {"unclosed section", "[question_1\ninstructions=x\n", CQuizQuestionLoad::FileUnreadable},
        {"a folder", std::nullopt, CQuizQuestionLoad::FileUnreadable},
        {"empty", "", CQuizQuestionLoad::NoSuchQuestion},
        {"binary", std::string("\x00\xff\x01[\x80=\"\"\r\n", 11),
         CQuizQuestionLoad::NoSuchQuestion},
    };
    for (const Case& c : cases) {
        testsupport::TempDir caseDir;
        testsupport::FolderContentPaths casePaths(caseDir.str());
        if (c.content)
            caseDir.write("quCH.txt", *c.content);
        else if (std::string(c.name) == "a folder")
            std::filesystem::create_directories(caseDir / "quCH.txt");
        CQuizQuestState quiz(QuizTestSetup(1), casePaths, 1);
        int asked = 0;
        for (bool on = quiz.NextQuestion(); on; on = quiz.FeedbackClosed()) {
            ++asked;
            EXPECT_EQ(quiz.QuestionLoad(), c.load) << c.name;
            EXPECT_EQ(quiz.QuestionText(), "") << c.name;
            EXPECT_EQ(quiz.PicturePath(), "") << c.name;
            EXPECT_EQ(quiz.Captions(), (Captions{"", "", ""})) << c.name;
            EXPECT_NE(quiz.Answer(asked % 3), CQuizAnswer::Ignored);
        }
        EXPECT_EQ(asked, 20) << c.name;
        EXPECT_TRUE(quiz.Finished());
        EXPECT_EQ(quiz.ScoreText(), std::to_string(quiz.Score()) + "/20") << c.name;
    }
}

TEST_F(QuizQuest, SetupsTheMenuNeverGives) {
    dir.write("quCH.txt", QuestionFile(40));
    struct Case {
        CQuizSetup setup;
        int total;
    } cases[] = {
        {{kQuizTest, 9, 30}, 25}, // more than the pool: the whole pool
        {{kQuizAll, 0, 45}, 40},  {{kQuizTest, 1, 0}, 0},   {{kQuizTest, 1, -5}, 0},
        {{kQuizTest, 0, 20}, 0},  {{kQuizTest, 12, 20}, 0}, {{7, 1, 20}, 0},
    };
    for (const Case& c : cases) {
        CQuizQuestState quiz(c.setup, paths, 2);
        EXPECT_EQ(quiz.Total(), c.total);
        int asked = 0;
        for (bool on = quiz.NextQuestion(); on; on = quiz.FeedbackClosed()) {
            ++asked;
            EXPECT_EQ(quiz.Answer(quiz.CorrectPosition()), CQuizAnswer::Right);
        }
        EXPECT_EQ(asked, c.total);
        EXPECT_EQ(quiz.ResultText(), "Η βαθμολογία σας είναι " + std::to_string(c.total) +
                                         " σωστά από " + std::to_string(c.total));
    }
}

// Pearson's statistic of counts against equal shares.
double ChiSquare(const std::array<int, 3>& counts) {
    double n = counts[0] + counts[1] + counts[2];
    double expected = n / 3, sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

TEST(QuizCorrectPosition, LandsOnABAndCAboutEquallyOften) {
    // With two degrees of freedom a fair draw exceeds 41.4 with probability
    // e^-20.7, about 1e-9; a draw that puts the answer on A 35 times in a
    // hundred (and 32.5 on B and C) scores about 75 over 60000 quizzes.
    constexpr double kBound = 41.4;
    constexpr int kQuizzes = 60000;
    testsupport::TempDir empty;
    testsupport::FolderContentPaths paths(empty.str());
    std::array<int, 3> counts{};
    for (int seed = 0; seed < kQuizzes; ++seed) {
        CQuizQuestState quiz(QuizTestSetup(1 + seed % 9), paths, uint32_t(seed));
        ASSERT_TRUE(quiz.NextQuestion());
        ++counts[size_t(quiz.CorrectPosition())];
    }
    EXPECT_LT(ChiSquare(counts), kBound) << counts[0] << " " << counts[1] << " " << counts[2];

    // The bound tells a biased draw: positions taken as Next() mod 4 with
    // 3 folded onto A put a third more on A than on the others.
    CQuizRandom random(1);
    std::array<int, 3> biased{};
    for (int i = 0; i < kQuizzes; ++i)
        ++biased[size_t(random.Below(4) % 3)];
    EXPECT_GT(ChiSquare(biased), kBound);
    // And so does the slight bias above.
    std::array<int, 3> slight{kQuizzes * 35 / 100, kQuizzes * 325 / 1000, kQuizzes * 325 / 1000};
    EXPECT_GT(ChiSquare(slight), kBound);
}

} // namespace
