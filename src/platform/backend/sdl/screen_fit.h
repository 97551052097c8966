#pragma once
// How the logical screen sits in the real window: scaled by the largest
// whole factor that fits (or the one asked for, when it fits), centred, with
// black bars round it. A window smaller than the logical screen shrinks it
// to fit, keeping its proportions. Pure arithmetic, so it is tested alone.

#include "platform/base/geometry.h"

#include <optional>

namespace platform {

struct ScreenFit {
    int factor = 1; // 0 when the screen had to shrink below its own size
    Rect dest;      // where the logical screen goes in the window's pixels
};

// `requested` 0 chooses the largest whole factor that fits.
ScreenFit fitScreen(Size output, Size logical, int requested = 0);

// The logical pixel under a window pixel, clamped into the screen (the
// pointer over a black bar is at the nearest edge).
Point windowToLogical(Point p, const ScreenFit& fit, Size logical);
// Whether a window pixel lies on the picture rather than a bar.
bool onPicture(Point p, const ScreenFit& fit);

// The whole factor for a window on a display with `usable` room: the one
// asked for when it fits, else the largest that fits, at least 1.
int windowFactor(Size usable, Size logical, int requested = 0);

// Where a window of `size` goes on the display's `usable` part for a place
// given in logical pixels from its top-left, `factor` window pixels each:
// kept inside (at the top-left when it cannot fit).
Point windowPosition(Point origin, const Rect& usable, Size size, int factor);
// The place, in logical pixels, of a window at `position`.
Point windowOrigin(Point position, const Rect& usable, int factor);

} // namespace platform
