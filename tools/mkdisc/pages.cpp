#include "pages.h"

#include "content/vocabulary.h"
#include "platform/base/text.h"

#include <cstdio>

namespace mkdisc {

namespace {
TextTable& Texts() {
    static TextTable t;
    return t;
}
} // namespace

void SetTexts(TextTable table) {
    Texts() = std::move(table);
}

const std::string& Txt(std::string_view key) {
    static const std::string empty;
    auto it = Texts().find(key);
    return it == Texts().end() ? empty : it->second;
}

std::string ForReligion(std::string_view key, int religion) {
    std::string t = Txt(key);
    std::string gen = Txt("R_" + ReligionCode(religion) + "_GEN");
    for (size_t at; (at = t.find("{R}")) != std::string::npos;)
        t.replace(at, 3, gen);
    return t;
}

std::string ReligionGreekName(int religion) {
    return Txt("R_" + ReligionCode(religion) + "_NAME");
}

std::string HtmlEscape(std::string_view s) {
    std::string o;
    for (char c : s) {
        switch (c) {
        case '<':
            o += "&lt;";
            break;
        case '>':
            o += "&gt;";
            break;
        case '&':
            o += "&amp;";
            break;
        case '"':
            o += "&quot;";
            break;
        default:
            o += c;
        }
    }
    return o;
}

std::string HtmlPage(std::string_view title, std::string_view body, std::string_view background) {
    std::string page = "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=windows-1253\">\r\n<title>" +
                       HtmlEscape(title) + "</title>\r\n</head>\r\n<body bgcolor=\"" +
                       std::string(background) +
                       "\" text=\"#000033\" link=\"#993300\">\r\n<font face=\"Arial\">\r\n" +
                       std::string(body) + "\r\n</font>\r\n</body>\r\n</html>\r\n";
    return platform::utf8ToCp1253(page);
}

namespace {
std::string RtfText(std::string_view utf8) {
    std::string bytes = platform::utf8ToCp1253(utf8), o;
    for (unsigned char c : bytes) {
        if (c == '\\' || c == '{' || c == '}') {
            o += '\\';
            o += char(c);
        } else if (c >= 0x80) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\'%02x", c);
            o += buf;
        } else {
            o += char(c);
        }
    }
    return o;
}
} // namespace

std::string RtfDocument(std::string_view title, const std::vector<std::string>& paragraphs) {
    std::string o =
        "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset161 Arial;}}\r\n"
        "{\\colortbl;\\red153\\green0\\blue0;\\red0\\green0\\blue51;}\r\n";
    o += "\\pard\\qc\\cf1\\b\\fs28 " + RtfText(title) + "\\b0\\par\r\n\\pard\\cf2\\fs20\r\n";
    for (const auto& p : paragraphs)
        o += RtfText(p) + "\\par\r\n";
    return o + "}\r\n";
}

std::string KeyedText(const std::vector<std::string>& lines) {
    std::string o;
    for (const auto& l : lines)
        o += l + "\r\n";
    return platform::utf8ToCp1253(o);
}

} // namespace mkdisc
