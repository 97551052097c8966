#include "platform/ui/scroll_bar.h"

#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

ScrollInfo normalizedScrollInfo(ScrollInfo info) {
    info.max = std::max(info.max, info.min);
    long long range = (long long)info.max - info.min + 1;
    info.page = int(std::clamp<long long>(info.page, 0, range));
    int last = info.page > 0 ? int(info.max - info.page + 1) : info.max;
    info.pos = std::clamp(info.pos, info.min, std::max(last, info.min));
    return info;
}

bool scrollBarActive(const Window& w, int bar) {
    ScrollInfo i = w.scrollInfo(bar);
    long long range = (long long)i.max - i.min + 1;
    return w.hasScrollBar(bar) && w.isScrollBarEnabled(bar) && w.isEnabled() && i.max > i.min &&
           (i.page == 0 || i.page < range);
}

std::optional<ScrollBarGeometry> scrollBarGeometry(const Window& w, int bar) {
    if (!w.exists() || !w.hasScrollBar(bar))
        return std::nullopt;
    const ScreenMetrics& m = w.system()->metrics();
    Rect c = w.clientScreenRect();
    ScrollBarGeometry g;
    bool vertical = bar == kScrollBarVertical;
    if (vertical) {
        g.bar = {c.right, c.top, c.right + m.vScrollWidth, c.bottom};
        int a = std::min(m.vScrollWidth, g.bar.height() / 2);
        g.arrowBack = {g.bar.left, g.bar.top, g.bar.right, g.bar.top + a};
        g.arrowForward = {g.bar.left, g.bar.bottom - a, g.bar.right, g.bar.bottom};
        g.trackStart = g.bar.top + a;
        g.trackLength = g.bar.height() - 2 * a;
    } else {
        g.bar = {c.left, c.bottom, c.right, c.bottom + m.hScrollHeight};
        int a = std::min(m.hScrollHeight, g.bar.width() / 2);
        g.arrowBack = {g.bar.left, g.bar.top, g.bar.left + a, g.bar.bottom};
        g.arrowForward = {g.bar.right - a, g.bar.top, g.bar.right, g.bar.bottom};
        g.trackStart = g.bar.left + a;
        g.trackLength = g.bar.width() - 2 * a;
    }
    if (!scrollBarActive(w, bar) || g.trackLength <= 0)
        return g;
    ScrollInfo i = w.scrollInfo(bar);
    long long range = (long long)i.max - i.min + 1;
    int thickness = vertical ? m.vScrollWidth : m.hScrollHeight;
    int len = i.page > 0 ? int(g.trackLength * (long long)i.page / range) : thickness;
    len = std::clamp(len, std::min(8, g.trackLength), g.trackLength);
    long long span = range - std::max(i.page, 1);
    int offset = span > 0 ? int((long long)(i.pos - i.min) * (g.trackLength - len) / span) : 0;
    g.thumbLength = len;
    int at = g.trackStart + offset;
    g.thumb = vertical ? Rect{g.bar.left, at, g.bar.right, at + len}
                       : Rect{at, g.bar.top, at + len, g.bar.bottom};
    return g;
}

int scrollPosForThumb(const Window& w, int bar, int offset) {
    auto g = scrollBarGeometry(w, bar);
    ScrollInfo i = w.scrollInfo(bar);
    if (!g || g->thumb.isEmpty())
        return i.pos;
    int travel = g->trackLength - g->thumbLength;
    long long span = (long long)i.max - i.min + 1 - std::max(i.page, 1);
    if (travel <= 0 || span <= 0)
        return i.min;
    offset = std::clamp(offset, 0, travel);
    return normalizedScrollInfo(
               {i.min, i.max, i.page, int(i.min + (offset * span + travel / 2) / travel)})
        .pos;
}

void drawScrollBar(DeviceContext& dc, const Window& w, int bar) {
    auto g = scrollBarGeometry(w, bar);
    if (!g)
        return;
    auto fill = [&](const Rect& r, ColorRef c) { dc.fillRect(r, Brush::solid(c)); };
    auto raised = [&](const Rect& r) {
        fill(r, rgb(192, 192, 192));
        fill({r.left, r.top, r.right, r.top + 1}, rgb(255, 255, 255));
        fill({r.left, r.top, r.left + 1, r.bottom}, rgb(255, 255, 255));
        fill({r.left, r.bottom - 1, r.right, r.bottom}, rgb(64, 64, 64));
        fill({r.right - 1, r.top, r.right, r.bottom}, rgb(64, 64, 64));
    };
    fill(g->bar, rgb(224, 224, 224));
    raised(g->arrowBack);
    raised(g->arrowForward);
    // Small triangles on the arrows, grey when the bar cannot scroll.
    ColorRef ink = scrollBarActive(w, bar) ? rgb(0, 0, 0) : rgb(128, 128, 128);
    bool vertical = bar == kScrollBarVertical;
    for (int k = 0; k < 2; ++k) {
        Point c = (k == 0 ? g->arrowBack : g->arrowForward).center();
        for (int d = 0; d < 4; ++d) {
            int reach = k == 0 ? d : 3 - d;
            if (vertical)
                fill({c.x - reach, c.y - 2 + d, c.x + reach + 1, c.y - 1 + d}, ink);
            else
                fill({c.x - 2 + d, c.y - reach, c.x - 1 + d, c.y + reach + 1}, ink);
        }
    }
    if (!g->thumb.isEmpty())
        raised(g->thumb);
}

} // namespace platform
