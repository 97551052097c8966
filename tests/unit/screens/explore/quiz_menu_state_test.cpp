#include "screens/explore/quiz_menu_state.h"

#include <gtest/gtest.h>

namespace {

TEST(QuizMenu, GroupsAndSetups) {
    CQuizMenuState menu;
    EXPECT_EQ(menu.Shown(), CQuizMenuGroup::None);
    struct Step {
        int command;
        CQuizMenuGroup shown;
        std::optional<CQuizSetup> setup;
    } steps[] = {
        {kQuizCmdTest, CQuizMenuGroup::Religions, std::nullopt},
        {kQuizCmdTest, CQuizMenuGroup::Religions, std::nullopt},
        {QuizReligionCommand(1), CQuizMenuGroup::Religions, CQuizSetup{kQuizTest, 1, 20}},
        {1033, CQuizMenuGroup::Religions, CQuizSetup{kQuizTest, 9, 20}},
        {kQuizCmdAll, CQuizMenuGroup::Counts, std::nullopt},
        {kQuizCmdAll, CQuizMenuGroup::Counts, std::nullopt},
        {kQuizCmd10, CQuizMenuGroup::Counts, CQuizSetup{kQuizAll, 0, 10}},
        {kQuizCmd20, CQuizMenuGroup::Counts, CQuizSetup{kQuizAll, 0, 20}},
        {kQuizCmd30, CQuizMenuGroup::Counts, CQuizSetup{kQuizAll, 0, 30}},
        {1024, CQuizMenuGroup::Counts, std::nullopt},
        {1034, CQuizMenuGroup::Counts, std::nullopt},
        {kQuizCmdTest, CQuizMenuGroup::Religions, std::nullopt},
    };
    for (const Step& s : steps) {
        std::optional<CQuizSetup> setup = menu.Command(s.command);
        EXPECT_EQ(menu.Shown(), s.shown) << s.command;
        ASSERT_EQ(setup.has_value(), s.setup.has_value()) << s.command;
        if (setup) {
            EXPECT_EQ(setup->mode, s.setup->mode) << s.command;
            EXPECT_EQ(setup->count, s.setup->count) << s.command;
            if (setup->mode == kQuizTest) {
                EXPECT_EQ(setup->religion, s.setup->religion) << s.command;
            }
        }
    }
}

TEST(QuizMenu, ButtonNamesAndAnswerCommands) {
    const char* names[] = {"CHRISTIANITY", "JUDAISM", "SIKHISM", "BUDDHISM", "SHINTO",
                           "CONFUCIANISM", "HINDU",   "ISLAM",   "TESTREL"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(QuizReligionButton(i), names[i - 1]);
    EXPECT_EQ(QuizReligionButton(0), "");
    EXPECT_EQ(QuizReligionButton(10), "");

    struct Case {
        int command, position;
    } cases[] = {{1024, -1}, {1025, 0}, {1026, 1}, {1027, 2}, {1028, -1}, {0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(QuizAnswerPosition(c.command), c.position) << c.command;
}

} // namespace
