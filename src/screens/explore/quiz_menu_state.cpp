#include "screens/explore/quiz_menu_state.h"

#include "content/vocabulary.h"

std::optional<CQuizSetup> CQuizMenuState::Command(int id) {
    switch (id) {
    case kQuizCmdTest:
        shown_ = CQuizMenuGroup::Religions;
        return std::nullopt;
    case kQuizCmdAll:
        shown_ = CQuizMenuGroup::Counts;
        return std::nullopt;
    case kQuizCmd10:
        return QuizAllSetup(10);
    case kQuizCmd20:
        return QuizAllSetup(20);
    case kQuizCmd30:
        return QuizAllSetup(30);
    default:
        break;
    }
    const int religion = id - QuizReligionCommand(0);
    if (religion >= kQuizFirstReligion && religion <= kQuizLastReligion)
        return QuizTestSetup(religion);
    return std::nullopt;
}

std::string QuizReligionButton(int religion) {
    if (religion < kQuizFirstReligion || religion > kQuizLastReligion)
        return {};
    return std::string(ReligionName(religion));
}
