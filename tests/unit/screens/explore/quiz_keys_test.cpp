// Which answer a typed letter chooses.

#include "screens/explore/quiz_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(QuizKeys, GreekAndLatinLettersOfEitherCaseChooseTheirAnswer) {
    struct Case {
        char32_t c;
        int answer;
    };
    const Case cases[] = {
        {U'Α', 0},
        {U'α', 0},
        {U'A', 0},
        {U'a', 0},
        {U'Β', 1},
        {U'β', 1},
        {U'B', 1},
        {U'b', 1},
        {U'Γ', 2},
        {U'γ', 2},
        {U'C', 2},
        {U'c', 2},
        // Letters that look alike or sit beside them choose nothing.
        {U'Δ', -1},
        {U'D', -1},
        {U'ά', -1},
        {U'G', -1},
        {U'1', -1},
        {U' ', -1},
        {0x1B, -1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(QuizAnswerForChar(k.c), k.answer) << "U+" << std::hex << uint32_t(k.c);
}

} // namespace
