#include "platform/backend/keys.h"
#include "platform/backend/script.h"

#include <gtest/gtest.h>

using namespace platform;
using Kind = ScriptCommand::Kind;

TEST(Script, ParsesEveryCommandWithItsLineNumber) {
    ParsedScript s = parseScript("# start\n"
                                 "wait 1500\n"
                                 "\n"
                                 "  click 10 -5   # trailing comment\r\n"
                                 "dblclick 1 2\n"
                                 "press  ASPECTS_HI \n"
                                 "key F4\n"
                                 "key Escape\n"
                                 "key α\n"
                                 "type  Καλημέρα # not a comment\n"
                                 "screenshot out dir/a.png\n"
                                 "state\n"
                                 "expect-screen CMainMenu\n"
                                 "move 3 4\ndown 5 6\nup 7 8\n"
                                 "quit\n");
    ASSERT_FALSE(s.error) << s.error->reason;
    ASSERT_EQ(s.commands.size(), 15u);
    EXPECT_EQ(s.commands[0].kind, Kind::Wait);
    EXPECT_EQ(s.commands[0].ms, 1500);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[1].kind, Kind::Click);
    EXPECT_EQ(s.commands[1].pos, (Point{10, -5}));
    EXPECT_EQ(s.commands[1].line, 4);
    EXPECT_EQ(s.commands[2].kind, Kind::DoubleClick);
    EXPECT_EQ(s.commands[3].text, "ASPECTS_HI");
    EXPECT_EQ(s.commands[4].key, kKeyF4);
    EXPECT_EQ(s.commands[5].key, kKeyEscape);
    EXPECT_EQ(s.commands[6].ch, U'α');
    EXPECT_EQ(s.commands[6].key, 0) << "no key types α on its own";
    EXPECT_EQ(s.commands[7].text, "Καλημέρα # not a comment");
    EXPECT_EQ(s.commands[8].text, "out dir/a.png");
    EXPECT_EQ(s.commands[9].kind, Kind::State);
    EXPECT_EQ(s.commands[10].text, "CMainMenu");
    EXPECT_EQ(s.commands[14].kind, Kind::Quit);
    EXPECT_EQ(s.commands[14].line, 17);
}

TEST(Script, RejectsMistakesWithTheLineAndTheReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"wait 10\njump 1 2\n", 2, "unknown command \"jump\""},
        {"wait\n", 1, "expects a number"},
        {"wait -5\n", 1, "not a number in range: \"-5\""},
        {"wait 100000000\n", 1, "not a number in range"},
        {"wait 12ms\n", 1, "not a number in range: \"12ms\""},
        {"\n\nclick 10\n", 3, "expects 2 numbers"},
        {"click 1 2 3\n", 1, "unexpected text: \"3\""},
        {"move 999999 1\n", 1, "not a number in range"},
        {"key\n", 1, "expects a key name"},
        {"key NoSuchKey\n", 1, "unknown key \"NoSuchKey\""},
        {"state now\n", 1, "unexpected text"},
        {"type\n", 1, "expects text"},
        {"press   \n", 1, "expects a name"},
        {"screenshot\n", 1, "expects a file name"},
        {"quit\nwait 1\nclick \xff\xfe 1\n", 3, "not a number in range"},
        {"monkey\n", 1, "expects an event count and a seed"},
        {"monkey 0 1\n", 1, "expects an event count and a seed"},
        {"monkey 10 -1\n", 1, "expects an event count and a seed"},
        {"monkey 10 1 dodge EXIT\n", 1, "unexpected text: \"dodge\""},
        {"monkey 10 1 avoid # none\n", 1, "avoid expects names"},
        {"state\nwa", 2, "zero byte"}, // the text is set below
    };
    for (const Case& c : cases) {
        std::string_view text = c.text;
        if (std::string_view(c.reason) == "zero byte")
            text = std::string_view("state\nwa\0it 1\n", 14);
        ParsedScript s = parseScript(text);
        ASSERT_TRUE(s.error) << c.text;
        EXPECT_EQ(s.error->line, c.line) << c.text;
        EXPECT_NE(s.error->reason.find(c.reason), std::string::npos)
            << c.text << " gave " << s.error->reason;
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(Script, MonkeyTakesACountASeedAndNamesToAvoid) {
    ParsedScript s = parseScript("monkey 5000 42\nmonkey 7 0 avoid EXIT QUIT # the exits\nhome\n");
    ASSERT_FALSE(s.error) << s.error->reason;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[2].kind, Kind::Home);
    EXPECT_EQ(s.commands[0].kind, Kind::Monkey);
    EXPECT_EQ(s.commands[0].count, 5000);
    EXPECT_EQ(s.commands[0].seed, 42);
    EXPECT_TRUE(s.commands[0].names.empty());
    EXPECT_EQ(s.commands[1].count, 7);
    EXPECT_EQ(s.commands[1].names, (std::vector<std::string>{"EXIT", "QUIT"}));
}

TEST(Keys, ChordsOfModifiersAndAKey) {
    struct Case {
        const char* name;
        std::optional<int> key;
        uint32_t modifiers;
    } cases[] = {
        {"Alt+Space", kKeySpace, kModifierAlt},
        {"alt+f4", kKeyF4, kModifierAlt},
        {"Ctrl+Shift+Tab", kKeyTab, kModifierControl | kModifierShift},
        {"Control+a", 'A', kModifierControl},
        {"Shift+Alt+7", '7', kModifierShift | kModifierAlt},
        {"Escape", kKeyEscape, 0},
        {"a", std::nullopt, 0}, // a character alone is typed, not a chord
        {"Alt+", std::nullopt, 0},
        {"Alt++", std::nullopt, 0},
        {"Meta+X", std::nullopt, 0},
        {"Alt+Ω", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        auto chord = keyChordFromName(c.name);
        ASSERT_EQ(chord.has_value(), c.key.has_value()) << c.name;
        if (!chord)
            continue;
        EXPECT_EQ(chord->key, *c.key) << c.name;
        EXPECT_EQ(chord->modifiers, c.modifiers) << c.name;
    }
    ParsedScript s = parseScript("key Alt+Space\nkey a\nkey Alt+F4\n");
    ASSERT_FALSE(s.error) << s.error->reason;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].key, kKeySpace);
    EXPECT_EQ(s.commands[0].modifiers, uint32_t(kModifierAlt));
    EXPECT_EQ(s.commands[1].ch, U'a');
    EXPECT_EQ(s.commands[1].modifiers, 0u);
    EXPECT_FALSE(parseScript("key Alt+Nothing\n").commands.size());
}

TEST(Keys, NamesAndCharacters) {
    EXPECT_EQ(keyFromName("pageup"), kKeyPageUp);
    EXPECT_EQ(keyFromName("F12"), 0x7B);
    EXPECT_EQ(keyFromName("menu"), kKeyMenu);
    EXPECT_EQ(keyFromName("F13"), std::nullopt);
    EXPECT_EQ(keyFromName("F"), std::nullopt);
    EXPECT_EQ(keyForChar('q'), 'Q');
    EXPECT_EQ(keyForChar('7'), '7');
    EXPECT_EQ(keyForChar(U'ω'), std::nullopt);
}
