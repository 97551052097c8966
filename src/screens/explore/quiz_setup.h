#pragma once
// What the quiz menu hands to the question screen when it opens it: a test on
// one religion, or a quiz over all religions, and how many questions to ask.

inline constexpr int kQuizTest = 1; // one religion, 20 questions
inline constexpr int kQuizAll = 2;  // every religion, 10, 20 or 30 questions
inline constexpr int kQuizTestCount = 20;
inline constexpr int kQuizFirstReligion = 1; // religion indices of the menu buttons
inline constexpr int kQuizLastReligion = 9;

struct CQuizSetup {
    int mode = kQuizTest;
    int religion = kQuizFirstReligion; // used in a test only
    int count = kQuizTestCount;
};

// The setups the menu offers: a religion button, or the 10, 20 and 30 buttons.
CQuizSetup QuizTestSetup(int religion);
CQuizSetup QuizAllSetup(int count);

// How many question numbers the quiz draws from: 50 for religion 3, 39 for
// religion 4, 25 for religion 9 and 40 for the others in a test; 40 in a quiz
// over all religions. 0 for a mode or a test religion the menu never gives.
int QuizPoolSize(int mode, int religion);
