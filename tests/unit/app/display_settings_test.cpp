#include "app/command_line.h"
#include "app/display_settings.h"
#include "platform/base/profile.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using app::Filter;

struct Read {
    app::Options options;
    std::vector<std::string> warnings;
};

Read readDisplay(const std::string& section) {
    testsupport::TempDir dir;
    // The title's own sections around it must not be read as display settings.
    std::string path = dir.write("Religion.ini", "[Main]\nFull Screen=1\nScale=3\n" + section +
                                                     "[Path]\nFilter=linear\n");
    platform::Profile profile(path);
    Read r;
    r.options = app::displayDefaults(profile, r.warnings);
    return r;
}

TEST(DisplaySettings, ReadFromTheirOwnSection) {
    Read none = readDisplay("");
    EXPECT_EQ(none.options.scale, std::nullopt);
    EXPECT_EQ(none.options.filter, Filter::Nearest);
    EXPECT_FALSE(none.options.windowed);
    EXPECT_TRUE(none.warnings.empty());

    Read set = readDisplay("[display]\nscale=2\nFILTER=Linear\nWindowed=yes\n");
    EXPECT_EQ(set.options.scale, 2);
    EXPECT_EQ(set.options.filter, Filter::Linear);
    EXPECT_TRUE(set.options.windowed);
    EXPECT_TRUE(set.warnings.empty());

    EXPECT_EQ(readDisplay("[Display]\nLanguage=EL\n").options.language, "el");
    EXPECT_EQ(none.options.language, std::nullopt);

    Read automatic = readDisplay("[Display]\nScale=Auto\nWindowed=off\n");
    EXPECT_EQ(automatic.options.scale, std::nullopt);
    EXPECT_FALSE(automatic.options.windowed);
    EXPECT_TRUE(automatic.warnings.empty());
}

TEST(DisplaySettings, BadValuesAreNamedAndLeftOut) {
    Read bad = readDisplay("[Display]\nScale=17\nFilter=cubic\nWindowed=perhaps\nLanguage=fr\n");
    EXPECT_EQ(bad.options.scale, std::nullopt);
    EXPECT_EQ(bad.options.filter, Filter::Nearest);
    EXPECT_FALSE(bad.options.windowed);
    EXPECT_EQ(bad.warnings, (std::vector<std::string>{
                                "[Display] Scale=17 is not a scale from 1 to 16 or auto; ignored",
                                "[Display] Filter=cubic is not nearest or linear; ignored",
                                "[Display] Windowed=perhaps is not yes or no; ignored",
                                "[Display] Language=fr is not el or en; ignored"}));
    EXPECT_EQ(bad.options.language, std::nullopt);
    EXPECT_EQ(readDisplay("[Display]\nScale=2x\n").warnings.size(), 1u);
    EXPECT_EQ(readDisplay("[Display]\nScale=0\n").warnings.size(), 1u);
}

TEST(DisplaySettings, TheCommandLineOverridesThem) {
    Read set = readDisplay("[Display]\nScale=2\nFilter=linear\nWindowed=yes\n");
    app::CommandLine kept = app::parseCommandLine({"--headless"}, set.options);
    EXPECT_EQ(kept.options.scale, 2);
    EXPECT_EQ(kept.options.filter, Filter::Linear);
    EXPECT_TRUE(kept.options.windowed);

    app::CommandLine over = app::parseCommandLine(
        {"--scale", "4", "--filter", "nearest", "--full-screen"}, set.options);
    ASSERT_EQ(over.action, app::CommandLine::Action::Run) << over.error;
    EXPECT_EQ(over.options.scale, 4);
    EXPECT_EQ(over.options.filter, Filter::Nearest);
    EXPECT_FALSE(over.options.windowed);
    // The last of the two window options wins.
    EXPECT_TRUE(app::parseCommandLine({"--full-screen", "--windowed"}).options.windowed);
}

} // namespace
