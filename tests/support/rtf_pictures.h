#pragma once
// Small pictures for rich text tests, as a word processor embeds them.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
}

// A packed 24-bit DIB (header and bottom-up rows); `colors` are 0xRRGGBB,
// rows top first.
inline std::string dib24(int width, int height, const std::vector<uint32_t>& colors) {
    std::string d;
    const int stride = (width * 3 + 3) / 4 * 4;
    put32(d, 40);
    put32(d, uint32_t(width));
    put32(d, uint32_t(height));
    d += char(1), d += char(0), d += char(24), d += char(0); // planes, bits
    put32(d, 0);
    put32(d, uint32_t(stride * height));
    for (int i = 0; i < 4; ++i)
        put32(d, 0);
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            uint32_t c = colors[size_t(y * width + x)];
            row += char(c & 0xFF), row += char((c >> 8) & 0xFF), row += char((c >> 16) & 0xFF);
        }
        row.resize(size_t(stride), '\0');
        d += row;
    }
    return d;
}

inline std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

} // namespace testsupport
