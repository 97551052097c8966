#pragma once
// Hand-made DIBs for the reader's tests: header fields, colour table and bits
// written byte by byte, so a test can set any field to any value.

#include "platform/gfx/dib.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::test {

struct DibBytes {
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 8;
    uint32_t compression = kBiRgb;
    uint32_t sizeImage = 0;
    uint32_t clrUsed = 0;
    std::vector<RgbQuad> colors{};
    std::vector<uint32_t> masks{}; // written after the header when not empty
    std::vector<uint8_t> bits{};

    static void put32(std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s.push_back(char((v >> (8 * i)) & 0xFF));
    }
    std::string packed() const {
        std::string s;
        put32(s, headerSize);
        put32(s, uint32_t(width));
        put32(s, uint32_t(height));
        s.push_back(1);
        s.push_back(0);
        s.push_back(char(bitCount & 0xFF));
        s.push_back(char(bitCount >> 8));
        put32(s, compression);
        put32(s, sizeImage);
        put32(s, 0);
        put32(s, 0);
        put32(s, clrUsed);
        put32(s, 0);
        s.resize(headerSize, '\0');
        for (uint32_t m : masks)
            put32(s, m);
        for (const RgbQuad& q : colors) {
            s.push_back(char(q.blue));
            s.push_back(char(q.green));
            s.push_back(char(q.red));
            s.push_back(char(q.reserved));
        }
        s.append(bits.begin(), bits.end());
        return s;
    }
    // A .bmp file; the offset to the bits is right after the table unless given.
    std::string file(int64_t offBits = -1) const {
        std::string p = packed();
        std::string s = "BM";
        put32(s, uint32_t(14 + p.size()));
        put32(s, 0);
        put32(s, uint32_t(offBits >= 0 ? offBits : int64_t(14 + p.size() - bits.size())));
        return s + p;
    }
};

inline std::span<const uint8_t> bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

inline std::vector<RgbQuad> grayTable(int n) {
    std::vector<RgbQuad> t;
    for (int i = 0; i < n; ++i)
        t.push_back({uint8_t(i), uint8_t(i), uint8_t(i), 0});
    return t;
}

} // namespace platform::test
