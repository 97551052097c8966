#include "installer/core/command_line.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

struct Case {
    std::vector<std::string> words;
    bool ok;
    std::optional<std::string> destination;
    std::string error;
};

TEST(CommandLine, OptionsMatchByPrefixOfThreeOrMoreInAnyCase) {
    const std::string dest = "C:\\Program Files\\Veltro\\VTPlugin.ocx";
    const std::vector<Case> cases = {
        {{}, true, std::nullopt, ""},
        {{"-path", dest}, true, dest, ""},
        {{"-PATH", dest}, true, dest, ""},
        {{"-pat", dest}, true, dest, ""},
        {{"-PaT", "x"}, true, "x", ""},
        // Too short to name an option: ignored, and the path is then a stray word.
        {{"-pa", dest}, false, std::nullopt, "Unexpected argument \"" + dest + "\"\n"},
        // Longer than the option's name: not the option.
        {{"-paths", dest}, false, std::nullopt, "Unexpected argument \"" + dest + "\"\n"},
        {{"-par", "b5c", "-path", dest}, true, dest, ""},
        {{"-parentpid", "b5c"}, true, std::nullopt, ""},
        {{"-unknown", "-v", "-pat", "a", "-pat", "b"}, true, "b", ""},
        {{"-path"}, false, std::nullopt, "Expected dest install path, got end of args\n"},
        {{"-par"}, false, std::nullopt, "Expected handle to wait for, got end of args\n"},
        {{"-PARENTPID"}, false, std::nullopt, "Expected handle to wait for, got end of args\n"},
        {{"install"}, false, std::nullopt, "Unexpected argument \"install\"\n"},
        {{""}, false, std::nullopt, "Unexpected argument \"\"\n"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& w : c.words)
            shown += "[" + w + "]";
        SCOPED_TRACE(shown);
        CommandLine line = parseCommandLine(c.words);
        EXPECT_EQ(line.ok, c.ok);
        EXPECT_EQ(line.error, c.error);
        if (c.ok) {
            EXPECT_EQ(line.destination, c.destination);
        }
    }
}

TEST(CommandLine, LengthLimitsOfValues) {
    std::string longest(260, 'a');
    EXPECT_EQ(parseCommandLine({"-path", longest}).destination, longest);
    CommandLine tooLong = parseCommandLine({"-path", longest + "a"});
    EXPECT_FALSE(tooLong.ok);
    EXPECT_FALSE(tooLong.destination);
    EXPECT_EQ(tooLong.error, "Dest install path is longer than 260 characters\n");

    // The parent's value is only accepted, so an overlong one is merely dropped.
    EXPECT_EQ(parseCommandLine({"-par", std::string(63, '1')}).parentPid, std::string(63, '1'));
    CommandLine pid = parseCommandLine({"-par", std::string(64, '1'), "-pat", "d"});
    EXPECT_TRUE(pid.ok);
    EXPECT_FALSE(pid.parentPid);
    EXPECT_EQ(pid.destination, "d");
}

TEST(CommandLine, UsageText) {
    EXPECT_STREQ(usageText(), "# Usage - VTPluginInstaller.exe -par[entpid] b5c \t\t-pat[h] "
                              "c:\\windows\\system32\\vtplugin.ocx\n"
                              "    Put double quotes around paths with spaces in them, please.\n");
}

} // namespace
} // namespace installer
