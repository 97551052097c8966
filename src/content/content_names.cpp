#include "content/content_names.h"

#include "content/vocabulary.h"

std::string SlideNumberText(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string AspectOverviewName(int religion) {
    return "AS" + ReligionCode(religion) + "over";
}

std::string AspectSlideName(int religion, int theme, int n) {
    return "AS" + ReligionCode(religion) + ThemeCode(theme) + SlideNumberText(n);
}

bool HasNumberedIssueSlides(int religion) {
    return religion == 1 || religion == 3 || religion == 9;
}

std::string IssueSlideName(int religion, int issue, int n) {
    std::string name = "CI" + ReligionCode(religion) + IssueCode(issue);
    if (HasNumberedIssueSlides(religion))
        name += SlideNumberText(n);
    return name;
}

std::string AspectTextFile(int religion) {
    return "as" + ReligionCode(religion) + ".txt";
}
std::string AspectTextSection(int religion, int theme) {
    return "as" + ReligionCode(religion) + ThemeCode(theme);
}
std::string IssueTextFile(int religion) {
    return "ci" + ReligionCode(religion) + ".txt";
}
std::string IssueTextSection(int religion, int issue) {
    return "ci" + ReligionCode(religion) + IssueCode(issue);
}
