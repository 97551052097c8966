#include "platform/gfx/palette.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// The twenty colours every palette display reserved: the first ten and the
// last ten entries of the system palette.
constexpr PaletteEntry kStatic[kStaticColorCount] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
    {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
    {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

// The palette last realised in the foreground (user-interface thread only).
PalettePtr& foregroundPalette() {
    static PalettePtr p;
    return p;
}

} // namespace

std::vector<PaletteEntry> Palette::entries(int start, int count) const {
    std::vector<PaletteEntry> out;
    if (start < 0 || count <= 0 || start >= size())
        return out;
    int end = std::min(size(), start + std::min(count, size()));
    out.assign(entries_.begin() + start, entries_.begin() + end);
    return out;
}

int Palette::setEntries(int start, const std::vector<PaletteEntry>& values) {
    if (start < 0 || start >= size())
        return 0;
    int n = std::min(int(values.size()), size() - start);
    std::copy_n(values.begin(), n, entries_.begin() + start);
    return n;
}

bool Palette::resize(int count) {
    if (count < 0 || count > 65536)
        return false;
    entries_.resize(size_t(count));
    return true;
}

int Palette::nearestIndex(uint8_t r, uint8_t g, uint8_t b) const {
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < size(); ++i) {
        const PaletteEntry& e = entries_[size_t(i)];
        int dr = int(e.red) - r, dg = int(e.green) - g, db = int(e.blue) - b;
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return best;
}

Pixel Palette::resolve(ColorRef c) const {
    if (entries_.empty())
        return pixelOf(c);
    if (isPaletteIndex(c)) {
        size_t i = c & 0xFFFF;
        const PaletteEntry& e = i < entries_.size() ? entries_[i] : entries_[0];
        return makePixel(e.red, e.green, e.blue);
    }
    if (isPaletteRgb(c)) {
        const PaletteEntry& e = entries_[size_t(nearestIndex(redOf(c), greenOf(c), blueOf(c)))];
        return makePixel(e.red, e.green, e.blue);
    }
    return pixelOf(c);
}

const PalettePtr& defaultPalette() {
    static const PalettePtr p = std::make_shared<const Palette>(
        std::vector<PaletteEntry>(kStatic, kStatic + kStaticColorCount));
    return p;
}

std::vector<PaletteEntry> systemPaletteEntries() {
    std::vector<PaletteEntry> out(kSystemPaletteSize);
    const int half = kStaticColorCount / 2;
    std::copy_n(kStatic, half, out.begin());
    std::copy_n(kStatic + half, half, out.end() - half);
    if (const PalettePtr& fg = foregroundPalette()) {
        int n = std::min(fg->size(), kSystemPaletteSize - kStaticColorCount);
        for (int i = 0; i < n; ++i) {
            PaletteEntry e = fg->entries()[size_t(i)];
            e.flags = 0;
            out[size_t(half + i)] = e;
        }
    }
    return out;
}

int realizePalette(const PalettePtr& palette, bool background) {
    if (!background && palette && palette != defaultPalette())
        foregroundPalette() = palette;
    return 0;
}

} // namespace platform
