#include "content/keyed_file.h"
#include "content/quiz_questions.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using Answers = std::array<std::string, 3>;

TEST(QuizQuestions, NamesAndLimits) {
    EXPECT_EQ(QuizFileName("CH"), "quCH.txt");
    EXPECT_EQ(QuizQuestionSection(12), "question_12");
    struct Case {
        int religion;
        int alone, all;
    } cases[] = {{0, 40, 40}, {1, 40, 40}, {3, 50, 40}, {4, 39, 40}, {8, 40, 40}, {9, 25, 25}};
    for (const Case& c : cases) {
        EXPECT_EQ(QuizQuestionLimit(c.religion, false), c.alone) << c.religion;
        EXPECT_EQ(QuizQuestionLimit(c.religion, true), c.all) << c.religion;
    }
}

TEST(QuizQuestions, AnswersByQuotePosition) {
    struct Case {
        const char* text;
        Answers answers;
    } cases[] = {
        {"\"right\",\"wrong\",\"also wrong\"", {"right", "wrong", "also wrong"}},
        {"  \"a, b\"  ;  \"c\" x \"\"", {"a, b", "c", ""}},
        {"\"only one\"", {"only one", "", ""}},
        {"\"one\",\"two\",\"unclosed", {"one", "two", ""}},
        {"no quotes", {"", "", ""}},
        {"", {"", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitQuizAnswers(c.text), c.answers) << c.text;
}

TEST(QuizQuestions, ReadingAQuestion) {
    testsupport::TempDir dir;
    std::string path = dir.write("quCH.txt", "[question_1]\n"
                                             "instructions=Which is the holy book?\n"
                                             "file_1=qpic01\n"
                                             "text_1=\"The Bible\", \"The Vedas\", \"The Qur'an\"\n"
                                             "[question_2]\n"
                                             "instructions=No picture, no answers\n");
    CQuizQuestion q = ReadQuizQuestion(path, 1);
    EXPECT_EQ(q.instructions, "Which is the holy book?");
    EXPECT_EQ(q.picture, "qpic01");
    EXPECT_EQ(q.answers, (Answers{"The Bible", "The Vedas", "The Qur'an"}));

    q = ReadQuizQuestion(path, 2);
    EXPECT_EQ(q.instructions, "No picture, no answers");
    EXPECT_EQ(q.picture, "");
    EXPECT_EQ(q.answers, (Answers{"", "", ""}));

    q = ReadQuizQuestion(path, 3);
    EXPECT_EQ(q.instructions, "");
    q = ReadQuizQuestion(dir / "quXX.txt", 1);
    EXPECT_EQ(q.instructions, "");
}

TEST(QuizQuestions, MissingValuesAreToldFromEmptyOnes) {
    testsupport::TempDir dir;
    std::string path = dir.write("quCH.txt", "[question_1]\n"
                                             "instructions=\n"
                                             "text_1=\"a\",\"b\",\"c\"\n"
                                             "[question_2\n");
    CQuizQuestionValues v = ReadQuizQuestionValues(path, 1);
    EXPECT_FALSE(v.fileRead) << "a header without its bracket spoils the whole file";

    path = dir.write("quCH.txt", "[question_1]\n"
                                 "instructions=\n"
                                 "text_1=\"a\",\"b\",\"c\"\n");
    v = ReadQuizQuestionValues(path, 1);
    EXPECT_TRUE(v.fileRead);
    EXPECT_EQ(v.instructions, std::optional<std::string>(""));
    EXPECT_EQ(v.picture, std::nullopt);
    EXPECT_EQ(v.answers, std::optional<std::string>("\"a\",\"b\",\"c\""));

    v = ReadQuizQuestionValues(path, 2);
    EXPECT_TRUE(v.fileRead);
    EXPECT_FALSE(v.instructions || v.picture || v.answers);
    v = ReadQuizQuestionValues(dir / "quXX.txt", 1);
    EXPECT_FALSE(v.fileRead);
    EXPECT_FALSE(v.instructions || v.picture || v.answers);
}

// A file read once answers every question as reading it for each key does.
TEST(QuizQuestions, ValuesOfAFileReadOnce) {
    testsupport::TempDir dir;
    for (std::string text : {"[question_1]\ninstructions=\nfile_1=p\ntext_1=\"a\",\"b\",\"c\"\n"
                             "[question_2]\nfile_1=q\n",
                             "[question_1]\ninstructions=x\n[question_2\n"}) {
        std::string path = dir.write("quCH.txt", text);
        CKeyedFile file;
        file.LoadBytes(text);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(text + " " + std::to_string(n));
            CQuizQuestionValues once = QuizQuestionValuesOf(file, n);
            CQuizQuestionValues each = ReadQuizQuestionValues(path, n);
            EXPECT_EQ(once.fileRead, each.fileRead);
            EXPECT_EQ(once.instructions, each.instructions);
            EXPECT_EQ(once.picture, each.picture);
            EXPECT_EQ(once.answers, each.answers);
        }
    }
}

} // namespace
