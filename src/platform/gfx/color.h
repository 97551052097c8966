#pragma once
// Colours as the title names them and pixels as surfaces store them.
//
// A ColorRef is the title's 32-bit colour reference, 0x00BBGGRR, with the top
// byte saying how to read it: 0 a plain RGB colour, 1 an index into the
// selected palette, 2 a palette-relative RGB colour (the nearest entry of the
// selected palette). A Pixel is one pixel of a 32-bit surface, 0x00RRGGBB.

#include <cstdint>

namespace platform {

using ColorRef = uint32_t;
using Pixel = uint32_t;

constexpr ColorRef rgb(uint8_t r, uint8_t g, uint8_t b) {
    return ColorRef(r) | (ColorRef(g) << 8) | (ColorRef(b) << 16);
}
constexpr ColorRef paletteRgb(uint8_t r, uint8_t g, uint8_t b) {
    return 0x02000000u | rgb(r, g, b);
}
constexpr ColorRef paletteIndex(uint16_t index) {
    return 0x01000000u | index;
}

constexpr uint8_t redOf(ColorRef c) {
    return uint8_t(c);
}
constexpr uint8_t greenOf(ColorRef c) {
    return uint8_t(c >> 8);
}
constexpr uint8_t blueOf(ColorRef c) {
    return uint8_t(c >> 16);
}
constexpr bool isPaletteIndex(ColorRef c) {
    return (c >> 24) == 1;
}
constexpr bool isPaletteRgb(ColorRef c) {
    return (c >> 24) == 2;
}

constexpr Pixel makePixel(uint8_t r, uint8_t g, uint8_t b) {
    return (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}
constexpr uint8_t pixelRed(Pixel p) {
    return uint8_t(p >> 16);
}
constexpr uint8_t pixelGreen(Pixel p) {
    return uint8_t(p >> 8);
}
constexpr uint8_t pixelBlue(Pixel p) {
    return uint8_t(p);
}

// The pixel of a plain RGB colour reference (the top byte is ignored; palette
// references are resolved by a device context, which knows the palette).
constexpr Pixel pixelOf(ColorRef c) {
    return makePixel(redOf(c), greenOf(c), blueOf(c));
}
constexpr ColorRef colorOf(Pixel p) {
    return rgb(pixelRed(p), pixelGreen(p), pixelBlue(p));
}

inline constexpr Pixel kBlackPixel = 0x000000;
inline constexpr Pixel kWhitePixel = 0xFFFFFF;

} // namespace platform
