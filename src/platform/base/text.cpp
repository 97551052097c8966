#include "platform/base/text.h"

#include <array>

namespace platform {
namespace {

// Code page 1253, bytes 0x80 to 0xFF; 0 marks an unassigned byte.
constexpr std::array<char16_t, 128> kHigh = {
    // 0x80
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0,
    0x2030,
    0,
    0x2039,
    0,
    0,
    0,
    0,
    // 0x90
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0,
    0x2122,
    0,
    0x203A,
    0,
    0,
    0,
    0,
    // 0xA0
    0x00A0,
    0x0385,
    0x0386,
    0x00A3,
    0x00A4,
    0x00A5,
    0x00A6,
    0x00A7,
    0x00A8,
    0x00A9,
    0,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x2015,
    // 0xB0
    0x00B0,
    0x00B1,
    0x00B2,
    0x00B3,
    0x0384,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0388,
    0x0389,
    0x038A,
    0x00BB,
    0x038C,
    0x00BD,
    0x038E,
    0x038F,
    // 0xC0
    0x0390,
    0x0391,
    0x0392,
    0x0393,
    0x0394,
    0x0395,
    0x0396,
    0x0397,
    0x0398,
    0x0399,
    0x039A,
    0x039B,
    0x039C,
    0x039D,
    0x039E,
    0x039F,
    // 0xD0
    0x03A0,
    0x03A1,
    0,
    0x03A3,
    0x03A4,
    0x03A5,
    0x03A6,
    0x03A7,
    0x03A8,
    0x03A9,
    0x03AA,
    0x03AB,
    0x03AC,
    0x03AD,
    0x03AE,
    0x03AF,
    // 0xE0
    0x03B0,
    0x03B1,
    0x03B2,
    0x03B3,
    0x03B4,
    0x03B5,
    0x03B6,
    0x03B7,
    0x03B8,
    0x03B9,
    0x03BA,
    0x03BB,
    0x03BC,
    0x03BD,
    0x03BE,
    0x03BF,
    // 0xF0
    0x03C0,
    0x03C1,
    0x03C2,
    0x03C3,
    0x03C4,
    0x03C5,
    0x03C6,
    0x03C7,
    0x03C8,
    0x03C9,
    0x03CA,
    0x03CB,
    0x03CC,
    0x03CD,
    0x03CE,
    0,
};

} // namespace

char32_t cp1253ToUnicode(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    char16_t c = kHigh[byte - 0x80];
    return c ? char32_t(c) : kUnassignedCp1253Base + byte;
}

int unicodeToCp1253(char32_t c) {
    if (c < 0x80)
        return int(c);
    if (c >= kUnassignedCp1253Base + 0x80 && c <= kUnassignedCp1253Base + 0xFF) {
        unsigned byte = unsigned(c - kUnassignedCp1253Base);
        return kHigh[byte - 0x80] == 0 ? int(byte) : -1;
    }
    // Most of the table is the Greek block in order; the rest is short.
    if (c >= 0x0391 && c <= 0x03CE && c != 0x03A2)
        return int(c - 0x0391 + 0xC1);
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        appendUtf8(out, 0xFFFD);
    }
}

char32_t nextUtf8(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    int extra;
    char32_t c;
    char32_t min;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return c;
}

namespace {

// The UTF-8 form of every byte from 0x80 up. The code page's characters, and
// the private-use stand-ins for its unassigned bytes, all lie in the basic
// plane, so three bytes always suffice.
struct Utf8Form {
    char bytes[3];
    unsigned char size;
};

const std::array<Utf8Form, 128>& highForms() {
    static const std::array<Utf8Form, 128> forms = [] {
        std::array<Utf8Form, 128> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            std::string s;
            appendUtf8(s, cp1253ToUnicode(static_cast<unsigned char>(0x80 + i)));
            t[i].size = static_cast<unsigned char>(s.size());
            for (size_t k = 0; k < s.size() && k < 3; ++k)
                t[i].bytes[k] = s[k];
        }
        return t;
    }();
    return forms;
}

} // namespace

void appendCp1253AsUtf8(std::string& out, std::string_view bytes) {
    // Greek text is mostly high bytes: measure the result, make room for it
    // once and write straight into it.
    const auto& forms = highForms();
    size_t size = 0;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        size += c < 0x80 ? 1 : forms[c - 0x80].size;
    }
    const size_t start = out.size();
    out.resize(start + size);
    char* dst = out.data() + start;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            *dst++ = ch;
            continue;
        }
        const Utf8Form& f = forms[c - 0x80];
        for (unsigned char k = 0; k < f.size; ++k)
            *dst++ = f.bytes[k];
    }
}

std::string cp1253ToUtf8(std::string_view bytes) {
    std::string out;
    appendCp1253AsUtf8(out, bytes);
    return out;
}

std::string utf8ToCp1253(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = nextUtf8(utf8, pos);
        int b = unicodeToCp1253(c);
        out += b < 0 ? kCp1253DefaultChar : char(b);
    }
    return out;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

std::string asciiUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

int icompare(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(asciiLower(a[i]));
        auto cb = static_cast<unsigned char>(asciiLower(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && icompare(a, b) == 0;
}

bool istartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}

std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace platform
