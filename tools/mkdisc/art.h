#pragma once
// Drawing for the sample disc: shapes and text on 32-bit surfaces, then the
// pictures reduced to the program's 256-colour palette and stored as 8-bit
// bitmaps (plain or RLE8), as the title's files hold them.

#include "platform/base/geometry.h"
#include "platform/gfx/color.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/surface.h"

#include <string>
#include <string_view>

namespace mkdisc {

using platform::Dib;
using platform::Pixel;
using platform::Rect;
using platform::Surface;

Pixel Mix(Pixel a, Pixel b, int t256); // t256 = 0 gives a, 256 gives b
Pixel Shade(Pixel p, int percent);     // 100 keeps, below darkens, above lightens

void FillRect(Surface& s, const Rect& r, Pixel p);
// Vertical gradient from `top` to `bottom`, in `steps` flat bands (the
// banded look of the era, and small when run-length coded).
void Gradient(Surface& s, const Rect& r, Pixel top, Pixel bottom, int steps = 16);
void FillCircle(Surface& s, int cx, int cy, int radius, Pixel p);
void FillEllipse(Surface& s, const Rect& box, Pixel p);
void FillTriangle(Surface& s, int x0, int y0, int x1, int y1, int x2, int y2, Pixel p);
void Frame(Surface& s, const Rect& r, Pixel p, int width = 1);
// A raised (or, with `sunken`, pressed-in) bevel around `r`.
void Bevel(Surface& s, const Rect& r, Pixel light, Pixel dark, int width = 2, bool sunken = false);

struct TextStyle {
    int size = 14; // character height in pixels
    bool bold = true;
    Pixel colour = 0xFFFFFF;
    unsigned flags = 0x25; // centred, vertically centred, single line
    Pixel shadow = 0;
    bool hasShadow = false;
};
void Text(Surface& s, const Rect& r, std::string_view utf8, const TextStyle& style);

// The program's palette and the nearest-colour reduction to it.
// With `dither`, colours between the palette's are mixed by an ordered
// 4 x 4 pattern, as 256-colour artwork was.
platform::Dib ToPaletted(const Surface& s, bool dither = false);
// A .bmp file of an 8-bit picture, RLE8 compressed when `rle`.
std::string BmpFile(const platform::Dib& dib, bool rle);

} // namespace mkdisc

namespace mkdisc {
// The largest size up to `maxSize` at which `utf8` fits `width` pixels on one line.
int FitTextSize(std::string_view utf8, int width, int maxSize, bool bold = true);
} // namespace mkdisc
