#pragma once
// The arithmetic of the main frame: the size and place of the screen on view
// inside the frame's client area, the scroll bars that need, and where a
// scroll request moves a bar. Pure functions, so they are tested without
// windows.

#include "platform/base/geometry.h"

// How a screen wants to be sized (0 keep, 1 stretch, 2 keep the aspect).
struct CScreenSizing {
    int mode = 0;
    platform::Size minimum{0, 0};
    platform::Size aspect{1, 1};
};

struct CBarRange {
    int max = 0; // the range is 0 .. max
    int page = 0;
    int pos = 0;
};

struct CScreenPlacement {
    bool hBar = false;
    bool vBar = false;
    platform::Rect client; // the client area left beside the needed bars
    platform::Rect screen; // where the screen goes, before scrolling
    CBarRange h;
    CBarRange v;
};

// `client` is the frame's client area as if it had no bars; `size` the
// screen's present size; `hPos`, `vPos` the bars' present positions.
CScreenPlacement PlaceScreen(const platform::Rect& client, platform::Size size,
                             const CScreenSizing& sizing, int hBarHeight, int vBarWidth, int hPos,
                             int vPos);

// The size a screen takes in a client area of `area` (steps of the sizing modes).
platform::Size SizeScreen(platform::Size area, platform::Size size, const CScreenSizing& sizing);

// The position a scroll request (the platform's scroll codes) moves a bar to,
// from `pos`, with the client's extent along the bar as the page.
int ScrollTarget(int code, int trackPos, int pos, int max, int clientExtent);
