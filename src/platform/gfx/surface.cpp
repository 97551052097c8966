#include "platform/gfx/surface.h"

#include <algorithm>

namespace platform {

Surface::Surface(int width, int height, Format format) : format_(format) {
    resize(width, height);
}

void Surface::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (width_ == 0 || height_ == 0)
        width_ = height_ = 0;
    pixels_.assign(size_t(width_) * size_t(height_), kBlackPixel);
}

Pixel Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kBlackPixel;
    return row(y)[x];
}

void Surface::setPixel(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    if (isMonochrome())
        p = (p & 0xFFFFFF) == kWhitePixel ? kWhitePixel : kBlackPixel;
    row(y)[x] = p & 0xFFFFFF;
}

void Surface::fill(const Rect& r, Pixel p) {
    Rect c = r.intersect(bounds());
    if (c.isEmpty())
        return;
    if (isMonochrome())
        p = (p & 0xFFFFFF) == kWhitePixel ? kWhitePixel : kBlackPixel;
    for (int y = c.top; y < c.bottom; ++y)
        std::fill(row(y) + c.left, row(y) + c.right, p & 0xFFFFFF);
}

} // namespace platform
