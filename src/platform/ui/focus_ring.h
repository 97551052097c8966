#pragma once
// The focus ring: a band two pixels wide just inside a control's rectangle,
// each pixel black or yellow against the pixel it covers, so that it shows on
// any art. What it covers is kept, and put back when the ring is lifted, so
// that the screen under it is exactly what the windows drew.

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"

#include <utility>
#include <vector>

namespace platform {

class FocusRing {
public:
    static constexpr int kWidth = 2;
    static constexpr Pixel kOverLight = makePixel(0, 0, 0);
    static constexpr Pixel kOverDark = makePixel(255, 255, 0);

    // The ring's colour over a pixel: black over light pixels, yellow over dark.
    static Pixel contrastWith(Pixel under);

    bool drawn() const { return drawn_; }
    // Draws the ring round `control` where it meets `visible` (rectangles of
    // the screen that do not overlap); the part of the screen it changed.
    Rect place(Surface& screen, const Rect& control, const std::vector<Rect>& visible);
    // Puts back what the ring covered; the part of the screen it changed.
    Rect lift(Surface& screen);

private:
    bool drawn_ = false;
    Size surfaceSize_;
    Rect area_;
    std::vector<std::pair<size_t, Pixel>> under_; // pixel offset, pixel
};

} // namespace platform
