// The file dialogs' filter strings and wildcards.

#include "platform/ui/file_filter.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FileFilter, PairsUpToTheClosingBars) {
    auto f = parseFileFilter("Trails (*.tsi)|*.tsi|Pages|*.htm; *.html||Ignored|*.x|");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].description, "Trails (*.tsi)");
    EXPECT_EQ(f[0].patterns, std::vector<std::string>{"*.tsi"});
    EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.htm", "*.html"}));
    // Malformed strings: no pattern part, nothing at all, a lone bar.
    auto lone = parseFileFilter("Everything");
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0].patterns, std::vector<std::string>{"*"});
    EXPECT_TRUE(parseFileFilter("").empty());
    EXPECT_TRUE(parseFileFilter("|*.x||").empty());
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += "d|*.x|";
    EXPECT_EQ(parseFileFilter(many).size(), 64u);
}

TEST(FileFilter, WildcardsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"trail.TSI", "*.tsi", true},
        {"trail.tsi.bak", "*.tsi", false},
        {"README", "*.*", true},
        {"a.b", "?.?", true},
        {"ab.c", "?.c", false},
        {"x", "", false},
        {"", "*", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*c", false},
        {"page1.html", "page?.htm*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}
