// Breaking text into lines and placing them in a rectangle.

#include "platform/gfx/text_layout.h"

#include "platform/base/text.h"

#include <algorithm>

namespace platform {
namespace {

struct Paragraph {
    std::string text;
    int underline = -1;
};

// Removes '&' prefixes: "&&" is one '&', "&x" marks x.
Paragraph stripPrefixes(std::string_view s, bool keep) {
    Paragraph p;
    if (keep) {
        p.text = s;
        return p;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            p.text.push_back(s[i]);
            continue;
        }
        if (i + 1 >= s.size())
            break;
        if (s[i + 1] != '&' && p.underline < 0)
            p.underline = int(p.text.size());
        p.text.push_back(s[++i]);
    }
    return p;
}

std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\n' && s[i] != '\r')
            continue;
        out.push_back(s.substr(start, i - start));
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    out.push_back(s.substr(start));
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Cuts one paragraph into lines of at most `width` pixels: after the last
// blank that fits, or, for a word wider than the line, between characters.
// Each line keeps at least one character so the walk always advances.
std::vector<std::pair<size_t, size_t>> wrap(const Font& font, const std::string& text, int width) {
    std::vector<std::pair<size_t, size_t>> lines; // [begin, end) byte ranges
    size_t pos = 0;
    const size_t n = text.size();
    if (n == 0) {
        lines.push_back({0, 0});
        return lines;
    }
    while (pos < n) {
        size_t begin = pos;
        int w = 0;
        size_t lastBreak = std::string::npos; // end of the text before a blank run
        size_t i = pos;
        bool broke = false;
        while (i < n) {
            size_t next = i;
            char32_t c = nextUtf8(text, next);
            if (isBlank(text[i]) && i > begin && !isBlank(text[i - 1]))
                lastBreak = i;
            int adv = font.glyph(c).advance;
            if (w + adv > width && !isBlank(text[i]) && i > begin) {
                size_t end = lastBreak != std::string::npos ? lastBreak : i;
                lines.push_back({begin, end});
                pos = end;
                broke = true;
                break;
            }
            w += adv;
            i = next;
        }
        if (!broke) {
            lines.push_back({begin, n});
            pos = n;
        }
        // Blanks at a break belong to neither line.
        while (pos < n && isBlank(text[pos]))
            ++pos;
    }
    return lines;
}

int trimmedWidth(const Font& font, std::string_view s) {
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return font.textWidth(s);
}

} // namespace

TextLayout layoutText(const Font& font, std::string_view utf8, const Rect& rect, unsigned flags) {
    TextLayout out;
    const bool single = flags & kTextSingleLine;
    const bool keepPrefix = flags & kTextNoPrefix;
    const int lineHeight = font.metrics().height;

    std::vector<TextLine> lines;
    auto addLine = [&](const std::string& text, int underline) {
        TextLine l;
        l.text = text;
        l.underlineIndex = underline;
        l.width = trimmedWidth(font, text);
        lines.push_back(std::move(l));
    };
    if (single) {
        std::string joined;
        for (char c : utf8)
            if (c != '\r' && c != '\n')
                joined.push_back(c);
        Paragraph p = stripPrefixes(joined, keepPrefix);
        addLine(p.text, p.underline);
    } else {
        for (std::string_view raw : splitLines(utf8)) {
            Paragraph p = stripPrefixes(raw, keepPrefix);
            if (!(flags & kTextWordBreak)) {
                addLine(p.text, p.underline);
                continue;
            }
            for (auto [b, e] : wrap(font, p.text, std::max(rect.width(), 1))) {
                int u = (p.underline >= int(b) && p.underline < int(e)) ? p.underline - int(b) : -1;
                addLine(p.text.substr(b, e - b), u);
            }
        }
    }

    int top = rect.top;
    if (single && (flags & kTextVCenter))
        top = rect.top + (rect.height() - lineHeight) / 2;
    else if (single && (flags & kTextBottom))
        top = rect.bottom - lineHeight;
    int maxWidth = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& l = lines[i];
        l.y = top + int(i) * lineHeight;
        if (flags & kTextCenter)
            l.x = rect.left + (rect.width() - l.width) / 2;
        else if (flags & kTextRight)
            l.x = rect.right - l.width;
        else
            l.x = rect.left;
        maxWidth = std::max(maxWidth, l.width);
    }
    const int textHeight = int(lines.size()) * lineHeight;
    out.bounds = {rect.left, rect.top, rect.left + maxWidth, rect.top + textHeight};
    // With vertical placement the result reaches from the rectangle's top
    // to the bottom of the text.
    out.height = (single && (flags & (kTextVCenter | kTextBottom))) ? top + textHeight - rect.top
                                                                    : textHeight;
    out.lines = std::move(lines);
    return out;
}

} // namespace platform
