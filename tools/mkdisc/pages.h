#pragma once
// Texts of the disc and the page formats they go into: HTML pages in the
// Greek Windows code page, RTF documents, keyed text files.

#include "labels.h"

#include <string>
#include <string_view>
#include <vector>

namespace mkdisc {

void SetTexts(TextTable table);
// A text of texts.txt; empty when it has none.
const std::string& Txt(std::string_view key);
// Txt with {R} replaced by the religion's name in the genitive.
std::string ForReligion(std::string_view key, int religion);
std::string ReligionGreekName(int religion);

std::string HtmlEscape(std::string_view utf8);
// A whole page: `body` is HTML (UTF-8); the result is Windows-1253 bytes.
std::string HtmlPage(std::string_view title, std::string_view body,
                     std::string_view background = "#FFFFEE");
// An RTF document with a title and paragraphs, Greek written as \'xx escapes.
std::string RtfDocument(std::string_view title, const std::vector<std::string>& paragraphs);
// A keyed text file's bytes (Windows-1253, CR LF lines) from UTF-8 lines.
std::string KeyedText(const std::vector<std::string>& lines);

} // namespace mkdisc
