#pragma once
// The title's own texts that the program carries with it (the string table of
// the program), by identifier. They are UTF-8 here; the title stored them in
// code page 1253. Names of the persons who speak in the personal views come
// with the content: these are the sample disc's.

#include <string_view>

// The captions of the personal views, by the religion of the speaker.
inline constexpr int kTextPViewIslam = 61404;
inline constexpr int kTextPViewJudaism = 61405;
inline constexpr int kTextPViewSikhism = 61406;
inline constexpr int kTextPViewChristianity = 61407;
inline constexpr int kTextPViewBuddhism = 61408;
// The issue comparison's answer to a change of topic while side 2 shows its
// picture.
inline constexpr int kTextTopicNeedsTextView = 61409;

// The text of an identifier; empty when the program carries none such.
std::string_view TitleText(int id);
