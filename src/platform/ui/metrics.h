#pragma once
// Sizes of the screen and of the system's window parts, in pixels, as the
// title's layout code asks for them. Logical pixels per inch live with the
// fonts (platform/gfx/font.h), which scale by them.

#include "platform/base/geometry.h"

namespace platform {

struct ScreenMetrics {
    Size desktop{640, 480};
    int captionHeight = 18; // a window caption, without its borders
    int borderWidth = 1;    // a thin border
    int borderHeight = 1;
    int sizingFrameWidth = 4; // the frame of a resizable window
    int sizingFrameHeight = 4;
    int dialogFrameWidth = 3; // the frame of a dialog
    int dialogFrameHeight = 3;
    int vScrollWidth = 16;  // a vertical scroll bar's width
    int hScrollHeight = 16; // a horizontal scroll bar's height
};

} // namespace platform
