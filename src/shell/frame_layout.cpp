#include "shell/frame_layout.h"

#include "platform/ui/messages.h"

#include <algorithm>
#include <cstdint>

namespace {

// a × b / c rounded to the nearest, halves away from zero.
int mulDiv(int a, int b, int c) {
    int64_t n = int64_t(a) * b;
    int64_t q = (2 * n + (n >= 0 ? c : -c)) / (2 * int64_t(c));
    return int(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

} // namespace

platform::Size SizeScreen(platform::Size area, platform::Size size, const CScreenSizing& s) {
    if (s.mode != 1 && s.mode != 2)
        return size;
    int w = std::max(area.cx, s.minimum.cx);
    int h = std::max(area.cy, s.minimum.cy);
    // A screen that reports no aspect is stretched like mode 1 rather than
    // divided by zero.
    if (s.mode == 1 || s.aspect.cx <= 0 || s.aspect.cy <= 0)
        return {w, h};
    int ax = s.aspect.cx, ay = s.aspect.cy;
    if (int64_t(ax) * h < int64_t(ay) * w)
        w = mulDiv(h, ax, ay);
    else
        h = mulDiv(w, ay, ax);
    if (w < s.minimum.cx) {
        w = s.minimum.cx;
        h = mulDiv(s.minimum.cx, ay, ax);
    }
    if (h < s.minimum.cy) {
        h = s.minimum.cy;
        w = mulDiv(s.minimum.cy, ax, ay);
    }
    return {w, h};
}

CScreenPlacement PlaceScreen(const platform::Rect& client, platform::Size size,
                             const CScreenSizing& sizing, int hBarHeight, int vBarWidth, int hPos,
                             int vPos) {
    CScreenPlacement out;
    platform::Rect r = client;
    platform::Size s = SizeScreen(r.size(), size, sizing);
    int w = s.cx, h = s.cy;
    out.hBar = w > r.width();
    out.vBar = h > r.height();
    if (out.hBar && h > r.height() - hBarHeight)
        out.vBar = true;
    if (out.vBar && w > r.width() - vBarWidth)
        out.hBar = true;
    if (out.hBar)
        r.bottom -= hBarHeight;
    if (out.vBar)
        r.right -= vBarWidth;
    int x = w < r.width() ? (r.width() - w) / 2 : 0;
    int y = h < r.height() ? (r.height() - h) / 2 : 0;
    out.client = r;
    out.screen = {x, y, x + w, y + h};
    out.h.max = x + w - 1;
    out.h.page = r.right;
    out.h.pos = std::clamp(hPos, 0, std::max(out.h.max, 0));
    out.v.max = y + h - 1;
    out.v.page = r.bottom;
    out.v.pos = std::clamp(vPos, 0, std::max(out.v.max, 0));
    return out;
}

int ScrollTarget(int code, int trackPos, int pos, int max, int clientExtent) {
    using namespace platform;
    switch (code) {
    case kScrollLineUp:
        pos -= 1;
        break;
    case kScrollLineDown:
        pos += 1;
        break;
    case kScrollPageUp:
        pos -= clientExtent;
        break;
    case kScrollPageDown:
        pos += clientExtent;
        break;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        pos = trackPos;
        break;
    case kScrollTop:
        pos = 0;
        break;
    case kScrollBottom:
        pos = max;
        break;
    default:
        break;
    }
    return std::clamp(pos, 0, std::max(0, max - clientExtent + 1));
}
