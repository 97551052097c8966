#pragma once
// Layout files built chunk by chunk for the reader's tests, so that any size,
// order or field can be set to any value, and the hex-dump fixtures read.

#include "platform/base/files.h"
#include "unit/platform/gfx/dib_bytes.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cuitest {

inline std::string u16(uint16_t v) {
    return {char(v & 0xFF), char(v >> 8)};
}
inline std::string u32(uint32_t v) {
    std::string s;
    platform::test::DibBytes::put32(s, v);
    return s;
}

// A chunk with its true size (or `size` when given), padded to even length.
inline std::string chunk(std::string_view id, std::string_view body, int64_t size = -1) {
    std::string s(id);
    s += u32(uint32_t(size >= 0 ? size : int64_t(body.size())));
    s += body;
    if (body.size() & 1)
        s += '\0';
    return s;
}
inline std::string list(std::string_view id, std::string_view type,
                        std::initializer_list<std::string> children) {
    std::string body(type);
    for (const auto& c : children)
        body += c;
    return chunk(id, body);
}
inline std::string counted(std::string_view text) {
    return u16(uint16_t(text.size())) + std::string(text) + '\0';
}
inline std::string rectBody(int l, int t, int r, int b, std::string_view name) {
    return u16(uint16_t(l)) + u16(uint16_t(t)) + u16(uint16_t(r)) + u16(uint16_t(b)) +
           counted(name);
}
inline std::string rect(int l, int t, int r, int b, std::string_view name) {
    return chunk("rect", rectBody(l, t, r, b, name));
}
inline std::string item(std::string_view cls, std::string_view name, std::string_view value) {
    return chunk("item", counted(cls) + counted(name) + std::string(value));
}

// A 4 x 2, 8-bit picture of four grey levels.
inline std::string picture() {
    platform::test::DibBytes d;
    d.width = 4;
    d.height = 2;
    d.bitCount = 8;
    d.clrUsed = 4;
    d.colors = platform::test::grayTable(4);
    d.bits = {0, 1, 2, 3, 3, 2, 1, 0};
    return d.packed();
}

inline std::string cuiFile(std::initializer_list<std::string> chunks) {
    std::string body = "rcui";
    for (const auto& c : chunks)
        body += c;
    return chunk("RIFF", body);
}

// Bytes from a hex dump: two-digit hex bytes and "quoted" ASCII, # comments.
inline std::string fromHex(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '#') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '"') {
            size_t end = text.find('"', i + 1);
            out += text.substr(i + 1, end - i - 1);
            i = end + 1;
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            out += char(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
            i += 2;
        } else {
            ++i;
        }
    }
    return out;
}

inline std::string handmadeFixture() {
    auto text = platform::readFile(RELIGION_FIXTURES "/cui/handmade.hex");
    return text ? fromHex(*text) : std::string();
}

} // namespace cuitest
