#include "content/vocabulary.h"

#include <gtest/gtest.h>

namespace {

TEST(Vocabulary, CodesOfEveryIndex) {
    const char* religions[] = {"WO", "CH", "JU", "SI", "BU", "SH", "CO", "HI", "IS", "TE"};
    const char* themes[] = {"GE", "WO", "BE", "FE", "PL", "SC", "AR", "PE", "CO"};
    const char* issues[] = {"WP", "CP", "DW", "PG", "SA", "GN", "LS", "GN", "GS", "GG", "GC", "LS",
                            "LM", "LG", "LD", "LR", "PC", "PG", "PD", "SA", "SE", "SS", "SM"};
    for (int i = 0; i < kReligionCount; ++i)
        EXPECT_EQ(ReligionCode(i), religions[i]);
    for (int i = 0; i < kThemeCount; ++i)
        EXPECT_EQ(ThemeCode(i), themes[i]);
    for (int i = 0; i < kIssueCount; ++i)
        EXPECT_EQ(IssueCode(i), issues[i]);

    for (int bad : {-1, 10, 1000})
        EXPECT_EQ(ReligionCode(bad), "error");
    EXPECT_EQ(ThemeCode(-1), "error");
    EXPECT_EQ(ThemeCode(9), "error");
    EXPECT_EQ(IssueCode(23), "error");
    EXPECT_EQ(IssueCode(22), "SM");
}

TEST(Vocabulary, ReverseLookupsTakeTheFirstMatch) {
    struct Case {
        int (*lookup)(std::string_view);
        const char* code;
        int index;
    } cases[] = {
        {ReligionIndex, "wo", 0}, {ReligionIndex, "Te", 9}, {ReligionIndex, "GE", -1},
        {ThemeIndex, "wo", 1},    {ThemeIndex, "co", 8},    {ThemeIndex, "WP", -1},
        {IssueIndex, "ls", 6},    {IssueIndex, "LR", 15},   {IssueIndex, "XX", -1},
        {IssueIndex, "PG", 3},    {IssueIndex, "sa", 4},    {IssueIndex, "GN", 5},
        {IssueIndex, "pc", 16},   {IssueIndex, "", -1},     {IssueIndex, "SMX", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup(c.code), c.index) << c.code;
}

TEST(Vocabulary, NamesAndSubThemes) {
    EXPECT_EQ(ReligionName(0), "GENERAL");
    EXPECT_EQ(ReligionShortName(0), "WORLD");
    EXPECT_EQ(ReligionName(6), "CONFUCIANISM");
    EXPECT_EQ(ReligionShortName(6), "CONFUCIA");
    EXPECT_EQ(ReligionShortName(1), "CHRISTIAN");
    EXPECT_EQ(ReligionName(10), "");
    EXPECT_EQ(ThemeName(8), "COMMUNITIES");
    EXPECT_EQ(IssueName(6), "LIFESTYLE");
    EXPECT_EQ(IssueName(7), "");

    struct Group {
        int issue, first, count;
        const char* layout;
    } groups[] = {{0, -1, 0, ""},
                  {2, -1, 0, ""},
                  {3, 16, 3, "prejudic.cui"},
                  {4, 19, 4, "sanctity.cui"},
                  {5, 7, 4, "god.cui"},
                  {6, 11, 5, "lifestyl.cui"},
                  {7, -1, 0, ""}};
    for (const Group& g : groups) {
        EXPECT_EQ(FirstSubTheme(g.issue), g.first) << g.issue;
        EXPECT_EQ(SubThemeCount(g.issue), g.count) << g.issue;
        EXPECT_EQ(SubThemeLayout(g.issue), g.layout) << g.issue;
        for (int s = g.first; s >= 0 && s < g.first + g.count; ++s)
            EXPECT_EQ(IssueParent(s), g.issue) << s;
    }
    EXPECT_EQ(IssueParent(2), 2);
    EXPECT_EQ(IssueParent(23), -1);
}

} // namespace
