#include "platform/web/html_charset.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// Browsers look for the declaration in the first kilobyte or so; a little
// more costs nothing and finds it behind long comments.
constexpr size_t kPrescanBytes = 4096;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The label after "charset" at `pos` in a lowered text: "charset = x" with
// optional quotes, up to a quote, blank, ';', '>' or '/'.
std::string labelAfter(const std::string& text, size_t pos) {
    pos += 7;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos >= text.size() || text[pos] != '=')
        return {};
    ++pos;
    while (pos < text.size() && (isBlank(text[pos]) || text[pos] == '"' || text[pos] == '\''))
        ++pos;
    size_t end = pos;
    while (end < text.size() && !isBlank(text[end]) && text[end] != '"' && text[end] != '\'' &&
           text[end] != ';' && text[end] != '>' && text[end] != '/')
        ++end;
    return text.substr(pos, end - pos);
}

} // namespace

std::optional<int> codePageOfCharset(std::string_view label) {
    std::string l = asciiLower(label);
    if (l == "utf-8" || l == "utf8" || l == "unicode-1-1-utf-8")
        return kCodePageUtf8;
    if (l == "iso-8859-7" || l == "iso8859-7" || l == "greek" || l == "elot_928" ||
        l == "iso-ir-126" || l == "ecma-118")
        return 28597;
    if (l == "iso-8859-1" || l == "latin1" || l == "l1")
        return 1252; // as browsers read it
    if (l == "us-ascii" || l == "ascii")
        return 1252;
    for (std::string_view prefix : {"windows-", "cp", "x-cp"}) {
        if (l.size() > prefix.size() && l.compare(0, prefix.size(), prefix) == 0) {
            std::string digits = l.substr(prefix.size());
            if (digits.empty() || digits.size() > 5 ||
                !std::all_of(digits.begin(), digits.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                return std::nullopt;
            int cp = std::stoi(digits);
            if (isCodePageSupported(cp))
                return cp;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> declaredHtmlCodePage(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return kCodePageUtf8;
    std::string head = asciiLower(bytes.substr(0, kPrescanBytes));
    size_t pos = 0;
    while ((pos = head.find("<meta", pos)) != std::string::npos) {
        size_t end = head.find('>', pos);
        if (end == std::string::npos)
            end = head.size();
        std::string tag = head.substr(pos, end - pos);
        size_t at = tag.find("charset");
        if (at != std::string::npos) {
            if (auto cp = codePageOfCharset(labelAfter(tag, at)))
                return cp;
        }
        pos = end;
    }
    return std::nullopt;
}

std::string htmlToUtf8(std::string_view bytes) {
    int cp = declaredHtmlCodePage(bytes).value_or(kCodePageGreek);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return codePageToUtf8(bytes, cp);
}

} // namespace platform
