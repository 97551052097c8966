#include "screens/explore/quiz_setup.h"

#include "content/quiz_questions.h"

CQuizSetup QuizTestSetup(int religion) {
    return {kQuizTest, religion, kQuizTestCount};
}

CQuizSetup QuizAllSetup(int count) {
    return {kQuizAll, 0, count};
}

int QuizPoolSize(int mode, int religion) {
    if (mode == kQuizAll)
        return 40;
    if (mode != kQuizTest || religion < kQuizFirstReligion || religion > kQuizLastReligion)
        return 0;
    return QuizQuestionLimit(religion, false);
}
