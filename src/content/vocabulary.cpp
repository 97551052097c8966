#include "content/vocabulary.h"

#include "platform/base/text.h"

#include <array>

namespace {

struct Religion {
    std::string_view name, shortName, code;
};
constexpr std::array<Religion, kReligionCount> kReligions{{
    {"GENERAL", "WORLD", "WO"},
    {"CHRISTIANITY", "CHRISTIAN", "CH"},
    {"JUDAISM", "JUDAISM", "JU"},
    {"SIKHISM", "SIKHISM", "SI"},
    {"BUDDHISM", "BUDDHISM", "BU"},
    {"SHINTO", "SHINTO", "SH"},
    {"CONFUCIANISM", "CONFUCIA", "CO"},
    {"HINDU", "HINDU", "HI"},
    {"ISLAM", "ISLAM", "IS"},
    {"TESTREL", "TESTREL", "TE"},
}};

struct Theme {
    std::string_view name, code;
};
constexpr std::array<Theme, kThemeCount> kThemes{{
    {"GENERAL", "GE"},
    {"WORSHIP", "WO"},
    {"BELIEF", "BE"},
    {"FESTIVALS", "FE"},
    {"PLACES", "PL"},
    {"SCRIPTURES", "SC"},
    {"ARTEFACTS", "AR"},
    {"PEOPLE", "PE"},
    {"COMMUNITIES", "CO"},
}};

struct Issue {
    std::string_view name, code;
    int parent;
};
constexpr std::array<Issue, kIssueCount> kIssues{{
    {"WAR", "WP", 0},      {"CRIME", "CP", 1}, {"WEALTH", "DW", 2},    {"PREJUDICE", "PG", 3},
    {"SANCTITY", "SA", 4}, {"GOD", "GN", 5},   {"LIFESTYLE", "LS", 6}, {"", "GN", 5},
    {"", "GS", 5},         {"", "GG", 5},      {"", "GC", 5},          {"", "LS", 6},
    {"", "LM", 6},         {"", "LG", 6},      {"", "LD", 6},          {"", "LR", 6},
    {"", "PC", 3},         {"", "PG", 3},      {"", "PD", 3},          {"", "SA", 4},
    {"", "SE", 4},         {"", "SS", 4},      {"", "SM", 4},
}};

struct SubThemes {
    int first, count;
    std::string_view layout;
};
// Indexed by top-level issue.
constexpr std::array<SubThemes, kTopLevelIssueCount> kSubThemes{{
    {-1, 0, ""},
    {-1, 0, ""},
    {-1, 0, ""},
    {16, 3, "prejudic.cui"},
    {19, 4, "sanctity.cui"},
    {7, 4, "god.cui"},
    {11, 5, "lifestyl.cui"},
}};

template <class Table> std::string codeAt(const Table& table, int i) {
    if (i < 0 || i >= int(table.size()))
        return "error";
    return std::string(table[size_t(i)].code);
}

template <class Table> int indexOf(const Table& table, std::string_view code) {
    for (size_t i = 0; i < table.size(); ++i)
        if (platform::iequals(table[i].code, code))
            return int(i);
    return -1;
}

bool topLevel(int issue) {
    return issue >= 0 && issue < kTopLevelIssueCount;
}

} // namespace

std::string ReligionCode(int religion) {
    return codeAt(kReligions, religion);
}
std::string ThemeCode(int theme) {
    return codeAt(kThemes, theme);
}
std::string IssueCode(int issue) {
    return codeAt(kIssues, issue);
}

int ReligionIndex(std::string_view code) {
    return indexOf(kReligions, code);
}
int ThemeIndex(std::string_view code) {
    return indexOf(kThemes, code);
}
int IssueIndex(std::string_view code) {
    return indexOf(kIssues, code);
}

std::string_view ReligionName(int religion) {
    return religion >= 0 && religion < kReligionCount ? kReligions[size_t(religion)].name : "";
}
std::string_view ReligionShortName(int religion) {
    return religion >= 0 && religion < kReligionCount ? kReligions[size_t(religion)].shortName : "";
}
std::string_view ThemeName(int theme) {
    return theme >= 0 && theme < kThemeCount ? kThemes[size_t(theme)].name : "";
}
std::string_view IssueName(int issue) {
    return issue >= 0 && issue < kIssueCount ? kIssues[size_t(issue)].name : "";
}

int IssueParent(int issue) {
    return issue >= 0 && issue < kIssueCount ? kIssues[size_t(issue)].parent : -1;
}
int FirstSubTheme(int issue) {
    return topLevel(issue) ? kSubThemes[size_t(issue)].first : -1;
}
int SubThemeCount(int issue) {
    return topLevel(issue) ? kSubThemes[size_t(issue)].count : 0;
}
std::string_view SubThemeLayout(int issue) {
    return topLevel(issue) ? kSubThemes[size_t(issue)].layout : "";
}
