#pragma once
// The keys that answer a question: the answers are lettered Α, Β, Γ on the
// screen, and a learner on a Latin keyboard types A, B, C.

// The answer (0, 1 or 2) a typed character chooses, either letter case, or
// -1 for any other character.
int QuizAnswerForChar(char32_t c);
// The answer a key (by its key code: 'A', 'B', 'C') chooses, or -1.
int QuizAnswerForKey(int key);
