#pragma once
// A device-independent bitmap in memory, as a picture takes it over: the
// bitmap (header, colour table and rows) and the palette built from its
// colour table.

#include "platform/gfx/dib.h"
#include "toolkit/shared_palette.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class CPackedDib {
public:
    // A packed bitmap in one block (a layout's picture chunk): the header at
    // the start, the rows right after the colour table. Null, with the reason
    // in `error`, when the block does not hold a whole bitmap.
    static std::unique_ptr<CPackedDib> FromBlock(std::span<const uint8_t> block,
                                                 std::string* error = nullptr);
    // The same, the rows read in place; `owner` keeps the block alive.
    static std::unique_ptr<CPackedDib> FromBlock(std::span<const uint8_t> block,
                                                 std::shared_ptr<const void> owner,
                                                 std::string* error = nullptr);
    // Takes a bitmap read elsewhere and builds its palette.
    static std::unique_ptr<CPackedDib> FromDib(platform::Dib dib);

    platform::Dib dib;
    CSharedPaletteRef palette; // empty for pictures without a colour table
};

// The palette of a bitmap's colour table (at most 256 entries), or null.
CSharedPaletteRef PaletteFromDib(const platform::Dib& dib);
