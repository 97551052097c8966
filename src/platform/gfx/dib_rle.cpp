// RLE8 and RLE4 expansion. Both formats are pairs of bytes: a count and a
// value (an encoded run), or 0 and an escape: 0 end of line, 1 end of
// bitmap, 2 a delta (two more bytes, right and up), 3..255 an absolute run of
// that many pixels padded to a 16-bit boundary. Runs past the row's end are
// cut there; everything past the last row is dropped.

#include "platform/gfx/dib.h"

#include <algorithm>

namespace platform {
namespace {

struct Writer {
    std::vector<uint8_t>& rows;
    int width;
    int height;
    size_t stride;
    bool nibbles;
    int x = 0;
    int y = 0;

    bool done() const { return y >= height; }
    void put(uint8_t v) {
        if (x < width && y < height) {
            uint8_t* r = rows.data() + size_t(y) * stride;
            if (!nibbles)
                r[x] = v;
            else if (x & 1)
                r[x / 2] = uint8_t((r[x / 2] & 0xF0) | (v & 0x0F));
            else
                r[x / 2] = uint8_t((r[x / 2] & 0x0F) | (v << 4));
        }
        // Saturate so a row without end-of-line marks cannot overflow x.
        if (x <= width)
            ++x;
    }
    void newLine() {
        x = 0;
        ++y;
    }
    void delta(int dx, int dy) {
        x = std::min(x + dx, width + 1);
        y += dy;
    }
};

bool decode(std::span<const uint8_t> src, int width, int height, size_t stride,
            std::vector<uint8_t>& rows, bool nibbles) {
    if (width <= 0 || height <= 0)
        return false;
    uint64_t need = (nibbles ? (uint64_t(width) + 1) / 2 : uint64_t(width));
    if (stride < need)
        return false;
    rows.assign(stride * size_t(height), 0);
    Writer w{rows, width, height, stride, nibbles};
    size_t i = 0;
    const size_t n = src.size();
    while (i + 1 < n && !w.done()) {
        uint8_t count = src[i];
        uint8_t value = src[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                w.put(nibbles ? ((k & 1) ? (value & 0x0F) : (value >> 4)) : value);
            continue;
        }
        switch (value) {
        case 0:
            w.newLine();
            break;
        case 1:
            return true;
        case 2:
            if (i + 1 >= n)
                return true;
            w.delta(src[i], src[i + 1]);
            i += 2;
            break;
        default: {
            size_t bytes = nibbles ? (size_t(value) + 1) / 2 : value;
            size_t present = std::min(bytes, n - i);
            for (int k = 0; k < value; ++k) {
                size_t b = nibbles ? size_t(k) / 2 : size_t(k);
                if (b >= present)
                    break;
                uint8_t v = src[i + b];
                w.put(nibbles ? ((k & 1) ? (v & 0x0F) : (v >> 4)) : v);
            }
            i += bytes + (bytes & 1);
            break;
        }
        }
    }
    return true;
}

} // namespace

bool decodeRle8(std::span<const uint8_t> src, int width, int height, size_t stride,
                std::vector<uint8_t>& rows) {
    return decode(src, width, height, stride, rows, false);
}

bool decodeRle4(std::span<const uint8_t> src, int width, int height, size_t stride,
                std::vector<uint8_t>& rows) {
    return decode(src, width, height, stride, rows, true);
}

} // namespace platform
