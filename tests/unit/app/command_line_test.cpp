#include "app/command_line.h"
#include "platform/backend/backend_options.h"

#include <gtest/gtest.h>

namespace {

using app::backendOptions;
using app::CommandLine;
using app::parseCommandLine;

TEST(CommandLine, EveryOption) {
    CommandLine line =
        parseCommandLine({"--content", "/disc", "--profile=/p.ini", "--desktop", "800x600",
                          "--drive", "d=/cd", "--drive=E=/usb", "--windowed", "--scale", "3",
                          "--filter", "linear", "--script", "s.txt"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
    const app::Options& o = line.options;
    EXPECT_EQ(o.content, "/disc");
    EXPECT_EQ(o.profile, "/p.ini");
    EXPECT_EQ(o.desktopWidth, 800);
    EXPECT_EQ(o.desktopHeight, 600);
    EXPECT_EQ(o.drives, (std::vector<std::string>{"d=/cd", "E=/usb"}));
    EXPECT_TRUE(o.windowed);
    EXPECT_EQ(o.scale, 3);
    EXPECT_EQ(o.filter, app::Filter::Linear);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.headless); // a script runs headless
    EXPECT_FALSE(o.completeDisc);
    EXPECT_FALSE(o.missingFiles);
    CommandLine checked = parseCommandLine({"--complete-disc", "--missing-files", "gone.txt"});
    EXPECT_TRUE(checked.options.completeDisc);
    EXPECT_EQ(checked.options.missingFiles, "gone.txt");

    CommandLine plain = parseCommandLine({});
    EXPECT_EQ(plain.action, CommandLine::Action::Run);
    EXPECT_FALSE(plain.options.headless);
    EXPECT_EQ(plain.options.desktopWidth, 640);
    EXPECT_EQ(plain.options.filter, app::Filter::Nearest);
    EXPECT_EQ(parseCommandLine({"--headless"}).options.headless, true);
    EXPECT_FALSE(plain.options.realTime);
    EXPECT_TRUE(parseCommandLine({"--script", "s", "--real-time"}).options.realTime);
    EXPECT_EQ(parseCommandLine({"--real-time=1"}).error, "option --real-time takes no value");
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_EQ(parseCommandLine({"--scale", "2", "--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(parseCommandLine({"--version"}).action, CommandLine::Action::Version);
    EXPECT_EQ(parseCommandLine({"--version"}).exitStatus(), 0);
    for (const char* option :
         {"--content", "--profile", "--headless", "--script", "--desktop", "--drive", "--windowed",
          "--full-screen", "--scale", "--filter", "--version", "--real-time"})
        EXPECT_NE(app::helpText().find(option), std::string::npos) << option;
    EXPECT_EQ(app::versionText().rfind("religion ", 0), 0u);
}

TEST(CommandLine, BadInputIsOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--frob=1"}, "unknown option --frob"},
        {{"-x"}, "unknown option -x"},
        {{"stray"}, "unexpected argument stray"},
        {{"--content"}, "option --content needs a value"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--desktop", "800"},
         "option --desktop: '800' is not a size WxH from 320x200 to 8192x8192"},
        {{"--desktop", "0x600"},
         "option --desktop: '0x600' is not a size WxH from 320x200 to 8192x8192"},
        {{"--desktop", "300x600"},
         "option --desktop: '300x600' is not a size WxH from 320x200 to 8192x8192"},
        {{"--desktop", "640x9000"},
         "option --desktop: '640x9000' is not a size WxH from 320x200 to 8192x8192"},
        {{"--scale", "0"}, "option --scale: '0' is not a scale from 1 to 16"},
        {{"--scale", "2x"}, "option --scale: '2x' is not a scale from 1 to 16"},
        {{"--filter", "cubic"}, "option --filter: 'cubic' is not nearest or linear"},
        {{"--drive", "c=/x"},
         "option --drive: 'c=/x' is not a drive L=DIR with a letter from d to z"},
        {{"--drive", "d="}, "option --drive: 'd=' is not a drive L=DIR with a letter from d to z"},
        {{"--help", "--bogus"}, "unknown option --bogus"},
        {{"--log", ""}, "option --log: '' is not a path"},
        {{"--log-channels", "content,pages"},
         "option --log-channels: 'pages' is not one of startup,content,media,web,layout,speech"},
        {{"--language", "fr"}, "option --language: 'fr' is not a language: el or en"},
        {{"--language", "EL"}, "option --language: 'EL' is not a language: el or en"},
        {{"--language"}, "option --language needs a value"},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, CommandLine::Action::Error) << c.error;
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.exitStatus(), 2);
    }
}

} // namespace

TEST(CommandLine, BackendTakesTheParsedOptions) {
    CommandLine line = parseCommandLine({"--script=run.txt", "--desktop", "800x600", "--drive",
                                         "e=/media/disc", "--scale", "2", "--filter", "linear"});
    ASSERT_EQ(line.action, CommandLine::Action::Run);
    platform::BackendOptions b = backendOptions(line.options);
    EXPECT_TRUE(b.headless) << "a script runs headless";
    EXPECT_EQ(b.script, "run.txt");
    EXPECT_EQ(b.desktop.cx, 800);
    EXPECT_EQ(b.desktop.cy, 600);
    EXPECT_EQ(b.drives, std::vector<std::string>{"e=/media/disc"});
    EXPECT_EQ(b.scale, 2);
    EXPECT_TRUE(b.linearFilter);

    platform::BackendOptions plain = backendOptions(parseCommandLine({}).options);
    EXPECT_FALSE(plain.headless);
    EXPECT_EQ(plain.scale, 0) << "the largest scale that fits";
    EXPECT_FALSE(plain.linearFilter);
}

TEST(CommandLine, LanguageOverridesTheProfile) {
    EXPECT_FALSE(parseCommandLine({}).options.language.has_value());
    EXPECT_EQ(parseCommandLine({"--language", "el"}).options.language, "el");
    app::Options fromProfile;
    fromProfile.language = "el";
    EXPECT_EQ(parseCommandLine({"--language=en"}, fromProfile).options.language, "en");
    EXPECT_EQ(parseCommandLine({}, fromProfile).options.language, "el");
    for (const char* text : {"--language el|en", "LANGUAGE", "LC_MESSAGES", "Language=el|en"})
        EXPECT_NE(app::helpText().find(text), std::string::npos) << text;
}

TEST(CommandLine, QuizSeed) {
    EXPECT_FALSE(parseCommandLine({}).options.seed.has_value());
    EXPECT_EQ(parseCommandLine({"--seed", "0"}).options.seed, 0u);
    EXPECT_EQ(parseCommandLine({"--seed=4294967295"}).options.seed, 4294967295u);
    EXPECT_NE(app::helpText().find("--seed"), std::string::npos);
    for (const char* bad : {"-1", "4294967296", "12a", ""}) {
        CommandLine line = parseCommandLine({"--seed", bad});
        EXPECT_EQ(line.action, CommandLine::Action::Error) << bad;
        const std::string expected =
            std::string("option --seed: '") + bad + "' is not a number from 0 to 4294967295";
        EXPECT_EQ(line.error, expected);
    }
}

// Where the diagnostic log goes and what it takes, from the options and
// RELIGION_LOG together.
TEST(CommandLine, LogSettings) {
    struct Case {
        std::vector<std::string> args;
        const char* environment;
        bool on;
        const char* file;
        const char* channels;
        const char* error = "";
    } cases[] = {
        {{}, nullptr, false, "", ""},
        {{}, "", false, "", ""},
        {{}, "0", false, "", ""},
        {{}, "1", true, "", ""},
        {{}, "all", true, "", "all"},
        {{}, "content,layout", true, "", "content,layout"},
        {{},
         "content,bogus",
         false,
         "",
         "",
         "RELIGION_LOG: 'bogus' is not one of "
         "startup,content,media,web,layout,speech"},
        {{"--log", "/tmp/r.log"}, nullptr, true, "/tmp/r.log", ""},
        {{"--log", "-"}, nullptr, true, "", ""},
        {{"--log-channels", "web"}, nullptr, true, "", "web"},
        {{"--log=/tmp/r.log", "--log-channels=media"}, "layout", true, "/tmp/r.log", "media"},
        {{"--log", "/tmp/r.log"}, "layout", true, "/tmp/r.log", "layout"},
        {{"--log", "/tmp/r.log"}, "0", true, "/tmp/r.log", ""},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.args);
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
        app::LogChoice log = app::logSettings(line.options, c.environment);
        SCOPED_TRACE(c.environment ? c.environment : "(unset)");
        EXPECT_EQ(log.on, c.on);
        EXPECT_EQ(log.settings.file, c.file);
        EXPECT_EQ(log.settings.channels, c.channels);
        EXPECT_EQ(log.error, c.error);
    }
    for (const char* option : {"--log", "--log-channels", "RELIGION_LOG"})
        EXPECT_NE(app::helpText().find(option), std::string::npos) << option;
}
