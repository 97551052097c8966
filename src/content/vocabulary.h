#pragma once
// The three vocabularies of the comparison screens: religions, themes and
// contemporary issues (with their sub-themes). Screens store and pass the
// indices; names are button names of the layouts; codes build file names.

#include <string>
#include <string_view>

inline constexpr int kReligionCount = 10; // 0 is the world-wide view; 9 is TESTREL
inline constexpr int kThemeCount = 9;
inline constexpr int kIssueCount = 23; // 0-6 top-level issues, 7-22 sub-themes
inline constexpr int kTopLevelIssueCount = 7;

// Two-letter codes; an index outside its table yields "error".
std::string ReligionCode(int religion);
std::string ThemeCode(int theme);
std::string IssueCode(int issue);

// The first entry whose code matches, ignoring ASCII case; -1 when none does.
int ReligionIndex(std::string_view code);
int ThemeIndex(std::string_view code);
int IssueIndex(std::string_view code);

// Layout button names ("CHRISTIANITY", "WORSHIP", "WAR"); empty outside the
// table. Religion 0 is "GENERAL" (the matrix screens name its button
// WorldButtonName()). Sub-themes have no names of their own.
std::string_view ReligionName(int religion);
std::string_view ReligionShortName(int religion); // the personal-view folders
std::string_view ThemeName(int theme);
std::string_view IssueName(int issue);
inline constexpr std::string_view WorldButtonName() {
    return "WORLD";
}

// Sub-themes: the issue a sub-theme belongs to (the issue itself for a
// top-level one, -1 outside the table), the first sub-theme and the count of
// a top-level issue (0 when it has none), and the layout of its chooser.
int IssueParent(int issue);
int FirstSubTheme(int issue);
int SubThemeCount(int issue);
std::string_view SubThemeLayout(int issue); // empty when it has none
