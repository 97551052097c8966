#pragma once
// A surface is a block of pixels that device contexts draw on: the screen,
// a window's back buffer, or a memory bitmap. Colour surfaces hold 32-bit
// pixels (0x00RRGGBB). Monochrome surfaces, the masks of transparent drawing,
// hold one of two pixels, black (0) or white (1), stored as kBlackPixel and
// kWhitePixel so that raster operations on whole pixels keep them two-valued.

#include "platform/base/geometry.h"
#include "platform/gfx/color.h"

#include <cstdint>
#include <vector>

namespace platform {

class Surface {
public:
    enum class Format { Color, Monochrome };

    Surface() = default;
    // A surface of the given size filled with black; sizes below 0 count as 0.
    Surface(int width, int height, Format format = Format::Color);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    bool isMonochrome() const { return format_ == Format::Monochrome; }
    Format format() const { return format_; }

    // Rows are `width()` pixels apart, top row first.
    Pixel* row(int y) { return pixels_.data() + size_t(y) * size_t(width_); }
    const Pixel* row(int y) const { return pixels_.data() + size_t(y) * size_t(width_); }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    // Bounds-checked access: outside the surface reads black and writes nothing.
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel p);

    // Fills the part of `r` inside the surface (monochrome surfaces store any
    // pixel other than white as black).
    void fill(const Rect& r, Pixel p);
    void fill(Pixel p) { fill(bounds(), p); }

    // Throws the pixels away and takes a new size, filled with black.
    void resize(int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Color;
    std::vector<Pixel> pixels_;
};

} // namespace platform
