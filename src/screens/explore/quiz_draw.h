#pragma once
// The quiz's draws: which questions, in which order; from which religion's
// file in a quiz over all religions; and on which button the correct answer
// goes.

#include "screens/explore/quiz_random.h"

#include <array>
#include <string>
#include <vector>

// Up to n different numbers of 1 to pool in random order: each draw takes the
// entry at Below(entries left) of the numbers not yet taken.
std::vector<int> DrawQuestionList(int pool, int n, CQuizRandom& random);

// A religion for question q in a quiz over all religions: Below(9) + 1, drawn
// again while that religion's file has no question q (religion 9 has only 25).
// -1 when no religion has question q.
int DrawQuestionReligion(int q, CQuizRandom& random);

// The button (0 = A, 1 = B, 2 = C) that gets the correct answer: Below(3).
int DrawCorrectPosition(CQuizRandom& random);

// The captions of A, B and C for correct position k, the answers as read (the
// correct one first): k = 0 keeps the order, 1 swaps the first two, 2 swaps
// the first and the last.
std::array<std::string, 3> ArrangeAnswers(const std::array<std::string, 3>& answers, int k);
