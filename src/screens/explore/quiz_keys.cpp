#include "screens/explore/quiz_keys.h"

int QuizAnswerForChar(char32_t c) {
    switch (c) {
    case U'Α': // Greek capital alpha
    case U'α':
    case U'A':
    case U'a':
        return 0;
    case U'Β': // Greek capital beta
    case U'β':
    case U'B':
    case U'b':
        return 1;
    case U'Γ':
    case U'γ':
    case U'C':
    case U'c':
        return 2;
    default:
        return -1;
    }
}

int QuizAnswerForKey(int key) {
    return key >= 'A' && key <= 'C' ? key - 'A' : -1;
}
