#pragma once
// The scroll bars of a window (the styles kStyleHScroll and kStyleVScroll):
// range, page and position, their place beside the client area, how they are
// drawn, and what a press on them means. The window itself receives the
// scroll messages and moves the position, as the frame's scrolling expects.

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"

#include <optional>

namespace platform {

class Window;
struct ScreenMetrics;

enum ScrollBarKind : int { kScrollBarHorizontal = 0, kScrollBarVertical = 1 };

struct ScrollInfo {
    int min = 0;
    int max = 0;
    int page = 0; // 0: no page size
    int pos = 0;
    friend bool operator==(const ScrollInfo&, const ScrollInfo&) = default;
};

// The info made consistent: max at least min, page at most the range, and
// the position inside min .. max - page + 1 (min .. max without a page).
ScrollInfo normalizedScrollInfo(ScrollInfo info);

// A bar's parts in screen coordinates.
struct ScrollBarGeometry {
    Rect bar;
    Rect arrowBack;    // left or up
    Rect arrowForward; // right or down
    Rect thumb;        // empty when the bar is disabled
    int trackStart = 0;
    int trackLength = 0;
    int thumbLength = 0;
};

// True when the bar can scroll: enabled and with more range than page.
bool scrollBarActive(const Window& w, int bar);
std::optional<ScrollBarGeometry> scrollBarGeometry(const Window& w, int bar);
void drawScrollBar(DeviceContext& dc, const Window& w, int bar);
// The position for a thumb whose leading edge is at `offset` along the track.
int scrollPosForThumb(const Window& w, int bar, int offset);

} // namespace platform
