#pragma once
// Where a frameset's frames and the bars between them go. The bars are the
// raised 3-D dividers of the browsers of the time: as wide as the frameset's
// border (or framespacing), six pixels when it says nothing, and absent when
// it says frameborder=no or border=0. A nested frameset takes its outer
// one's borders unless it sets its own; a line between frames that all say
// frameborder=no has no bar.

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"
#include "platform/web/frameset.h"

#include <vector>

namespace platform {

inline constexpr int kDefaultFrameBorder = 6;

struct FrameBorders {
    bool on = true;
    int width = kDefaultFrameBorder;
};

// The borders `set` draws inside a frameset whose borders are `outer`.
FrameBorders resolveFrameBorders(const FrameSpec& set, const FrameBorders& outer);

struct FrameDivider {
    Rect rect;
    bool betweenColumns = false; // a vertical bar, dragged left and right
    int line = 0;                // between column (or row) `line` and the next
    bool resizable = false;      // no frame beside it says noresize
};

struct FramesetGeometry {
    FrameBorders borders;    // as this frameset draws them
    std::vector<Rect> cells; // one per child, empty beyond the grid
    std::vector<FrameDivider> dividers;
    std::vector<int> columnWidths; // the frames' widths, bars left out
    std::vector<int> rowHeights;
};

FramesetGeometry layoutFrameset(const FrameSpec& set, const FrameBorders& outer, Size size);

// The divider at a point, or null.
const FrameDivider* dividerAt(const FramesetGeometry& g, Point p);

// The bars, raised, in the system's button colours.
void paintFrameDividers(DeviceContext& dc, const FramesetGeometry& g);

} // namespace platform
