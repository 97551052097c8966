#pragma once
// Quiz question files: one per religion, one section per question.

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct CQuizQuestion {
    std::string instructions;           // the question text
    std::string picture;                // picture name without ".bmp"
    std::array<std::string, 3> answers; // the correct one first
};

// "qu" + the religion's two-letter code + ".txt".
std::string QuizFileName(std::string_view religionCode);

// "question_" + n.
std::string QuizQuestionSection(int n);

// The highest question number asked of a religion's file (numbers run from
// 1): in a test on that religion alone, or in a quiz over all religions.
int QuizQuestionLimit(int religion, bool allReligions);

// The answers of a text_1 value: the texts between the 1st and 2nd, 3rd and
// 4th, 5th and 6th double quotes; an answer without its quotes is empty.
std::array<std::string, 3> SplitQuizAnswers(std::string_view text);

// The three values of a question as read, each absent when its file, section
// or key is: the quiz keeps what it showed before in place of a missing one.
struct CQuizQuestionValues {
    bool fileRead = false; // every open of the file succeeded
    std::optional<std::string> instructions;
    std::optional<std::string> picture;
    std::optional<std::string> answers; // text_1, whole
};

// Reads question n of the file at `path`, opening the file for each of its
// three keys as the quiz always has.
CQuizQuestionValues ReadQuizQuestionValues(std::string_view path, int n);

class CKeyedFile;
// Question n of a file already read; fileRead is whether it loaded.
CQuizQuestionValues QuizQuestionValuesOf(const CKeyedFile& file, int n);

// The same with missing parts left empty.
CQuizQuestion ReadQuizQuestion(std::string_view path, int n);
