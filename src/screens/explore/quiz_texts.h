#pragma once
// The texts the question screen shows (UTF-8 here; the title stored its own
// texts in code page 1253).

#include <string>

// "current/total" in the question-number area.
std::string QuizNumberText(int current, int total);
// "score/answered" in the score area.
std::string QuizScoreText(int score, int answered);
// The message at the end: "your score is score correct out of total".
std::string QuizResultText(int score, int total);
