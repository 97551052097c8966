#pragma once
// Brushes fill areas: a solid colour, an 8 x 8 monochrome pattern, or
// nothing. A pattern's 0 bits take the device context's text colour and its
// 1 bits the background colour, and it is aligned to the context's origin.

#include "platform/gfx/color.h"

#include <array>
#include <cstdint>

namespace platform {

struct Brush {
    enum class Kind { Null, Solid, Pattern };

    Kind kind = Kind::Solid;
    ColorRef color = rgb(255, 255, 255);
    // Rows top first; bit 7 is the leftmost pixel.
    std::array<uint8_t, 8> pattern{};

    static Brush solid(ColorRef c) { return {Kind::Solid, c, {}}; }
    static Brush monoPattern(const std::array<uint8_t, 8>& rows) {
        return {Kind::Pattern, 0, rows};
    }
    static Brush null() { return {Kind::Null, 0, {}}; }

    friend bool operator==(const Brush&, const Brush&) = default;
};

} // namespace platform
