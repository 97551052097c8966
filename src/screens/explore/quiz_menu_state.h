#pragma once
// The quiz menu's rules apart from its window: which group of buttons shows,
// and what each command asks for. TEST shows the religions, QUIZ the counts;
// a religion or a count gives the set-up to open the question screen with.

#include "screens/explore/quiz_setup.h"

#include <optional>
#include <string>

// Command ids of the menu's buttons.
inline constexpr int kQuizCmdTest = 1044;
inline constexpr int kQuizCmdAll = 1045;
inline constexpr int kQuizCmd10 = 1046;
inline constexpr int kQuizCmd20 = 1047;
inline constexpr int kQuizCmd30 = 1048;
// Religion i (1 to 9) is 1024 + i.
inline constexpr int QuizReligionCommand(int religion) {
    return 1024 + religion;
}

// Command ids of the question screen's answer buttons A, B and C.
inline constexpr int kQuizCmdAnswerA = 1025;
// The answer position (0 A, 1 B, 2 C) of a command; -1 for any other.
inline constexpr int QuizAnswerPosition(int command) {
    return command >= kQuizCmdAnswerA && command <= kQuizCmdAnswerA + 2 ? command - kQuizCmdAnswerA
                                                                        : -1;
}

enum class CQuizMenuGroup {
    None,      // on creation: only TEST and QUIZ show
    Religions, // the nine religion buttons
    Counts,    // 10, 20 and 30
};

class CQuizMenuState {
public:
    CQuizMenuGroup Shown() const { return shown_; }

    // Handles a command. A religion or a count returns the set-up of the
    // question screen to open; TEST and QUIZ switch the groups and return
    // nothing, as does a command that is not the menu's.
    std::optional<CQuizSetup> Command(int id);

private:
    CQuizMenuGroup shown_ = CQuizMenuGroup::None;
};

// The layout name of religion i's button, "CHRISTIANITY" to "TESTREL"; its
// images and place add "_HI", "_MID" and "_POS". Empty outside 1 to 9.
std::string QuizReligionButton(int religion);
