#pragma once
// Logical palettes. The display is true colour, so a palette never changes
// what is on screen; it still decides how palette-relative and palette-index
// colours resolve, and the title's palette code reads its entries back. The
// system palette is modelled as the static colours around whatever palette
// was last realised in the foreground.

#include "platform/gfx/color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// Entry flags with their traditional values.
inline constexpr uint8_t kPaletteReserved = 0x01;
inline constexpr uint8_t kPaletteExplicit = 0x02;
inline constexpr uint8_t kPaletteNoCollapse = 0x04;

class Palette {
public:
    Palette() = default;
    explicit Palette(std::vector<PaletteEntry> entries) : entries_(std::move(entries)) {}

    int size() const { return int(entries_.size()); }
    const std::vector<PaletteEntry>& entries() const { return entries_; }

    // Entries [start, start + count) that exist; copies them out.
    std::vector<PaletteEntry> entries(int start, int count) const;
    // Overwrites existing entries from `start`; returns how many were set.
    int setEntries(int start, const std::vector<PaletteEntry>& values);
    // Grows with black entries or cuts; false beyond 65536 entries.
    bool resize(int count);

    // Index of the entry closest in RGB (squared distance; the first of
    // equals wins); -1 for an empty palette.
    int nearestIndex(uint8_t r, uint8_t g, uint8_t b) const;
    // The colour a device context draws for `c` with this palette selected:
    // index references take that entry (entry 0 when out of range), palette
    // RGB references the nearest entry, plain RGB stays as it is.
    Pixel resolve(ColorRef c) const;

private:
    std::vector<PaletteEntry> entries_;
};

using PalettePtr = std::shared_ptr<const Palette>;

// The stock default palette: the 20 static colours, the first ten and the
// last ten of the system palette.
const PalettePtr& defaultPalette();
inline constexpr int kStaticColorCount = 20;
inline constexpr int kSystemPaletteSize = 256;

// The 256 entries of the system palette: the first ten static colours, the
// entries of the palette last realised in the foreground (black after it
// runs out), the last ten static colours.
std::vector<PaletteEntry> systemPaletteEntries();

// Records `palette` as the foreground palette of the display and returns the
// number of system palette entries that changed on screen: always 0, since a
// true-colour display maps colours exactly. Background realisation changes
// nothing at all.
int realizePalette(const PalettePtr& palette, bool background);

} // namespace platform
