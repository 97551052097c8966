#pragma once
// Content file names built from the vocabulary codes. Base names carry no
// extension: the screens add ".bmp", ".html" or ".avi".

#include <string>

// Slide numbers in names: "0" and the digit below 10, plain decimal from 10.
std::string SlideNumberText(int n);

// "AS" + religion + "over": the aspects overview (video or text page).
std::string AspectOverviewName(int religion);
// "AS" + religion + theme + NN.
std::string AspectSlideName(int religion, int theme, int n);
// Whether a religion's issues have numbered slides (1, 3 and 9); the others
// have one page per issue.
bool HasNumberedIssueSlides(int religion);
// "CI" + religion + issue + NN, or "CI" + religion + issue for one-page religions.
std::string IssueSlideName(int religion, int issue, int n);

// Slide-text files and their sections: "asCH.txt" / "asCHWO", "ciCH.txt" / "ciCHWP".
std::string AspectTextFile(int religion);
std::string AspectTextSection(int religion, int theme);
std::string IssueTextFile(int religion);
std::string IssueTextSection(int religion, int issue);
