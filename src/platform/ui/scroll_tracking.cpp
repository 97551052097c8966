// Presses and drags on scroll bars become scroll messages to the bar's window.

#include "platform/ui/input_router.h"
#include "platform/ui/window_system.h"

namespace platform {

namespace {
uint32_t scrollMessage(int bar) {
    return bar == kScrollBarVertical ? kMsgVScroll : kMsgHScroll;
}
int along(int bar, Point p) {
    return bar == kScrollBarVertical ? p.y : p.x;
}
int along(int bar, const Rect& r) {
    return bar == kScrollBarVertical ? r.top : r.left;
}
} // namespace

static Window* barIn(Window& w, Point p, int& bar) {
    if (!w.isVisible() || !w.isEnabled() || !w.screenRect().contains(p))
        return nullptr;
    for (int b : {kScrollBarHorizontal, kScrollBarVertical}) {
        auto g = scrollBarGeometry(w, b);
        if (g && g->bar.contains(p)) {
            bar = b;
            return &w;
        }
    }
    if (!w.clientScreenRect().contains(p))
        return nullptr;
    const auto& kids = w.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->isVisible() && (*it)->isEnabled() && (*it)->screenRect().contains(p))
            return barIn(**it, p, bar);
    return nullptr;
}

Window* InputRouter::barAt(Point p, int& bar) const {
    for (auto it = topLevels().rbegin(); it != topLevels().rend(); ++it)
        if ((*it)->isVisible() && (*it)->screenRect().contains(p))
            return barIn(**it, p, bar);
    return nullptr;
}

bool InputRouter::startBarTracking(Point p) {
    int bar = 0;
    Window* w = barAt(p, bar);
    if (!w)
        return false;
    auto g = scrollBarGeometry(*w, bar);
    if (!g || !scrollBarActive(*w, bar))
        return true; // a disabled bar takes the press and does nothing
    BarTrack t{w->handle_, bar, false, 0, w->scrollInfo(bar).pos};
    int code;
    if (g->arrowBack.contains(p)) {
        code = kScrollLineUp;
    } else if (g->arrowForward.contains(p)) {
        code = kScrollLineDown;
    } else if (g->thumb.contains(p)) {
        t.thumb = true;
        t.grab = along(bar, p) - along(bar, g->thumb);
        code = -1;
    } else {
        code = along(bar, p) < along(bar, g->thumb) ? kScrollPageUp : kScrollPageDown;
    }
    barTrack_ = t;
    if (code >= 0)
        send(w, {scrollMessage(bar), makeParam(uint16_t(code), 0)});
    return true;
}

void InputRouter::trackBar(const InputEvent& e, Point p) {
    BarTrack& t = *barTrack_;
    Window* w = find(t.window);
    if (!w) {
        barTrack_.reset();
        return;
    }
    uint32_t msg = scrollMessage(t.bar);
    if (e.kind == InputEvent::Kind::MouseMove && t.thumb) {
        auto g = scrollBarGeometry(*w, t.bar);
        if (!g)
            return;
        int pos = scrollPosForThumb(*w, t.bar, along(t.bar, p) - t.grab - g->trackStart);
        if (pos != t.pos) {
            t.pos = pos;
            send(w, {msg, makeParam(kScrollThumbTrack, uint16_t(int16_t(pos)))});
        }
    } else if (e.kind == InputEvent::Kind::MouseUp) {
        BarTrack done = t;
        barTrack_.reset();
        if (done.thumb)
            send(w, {msg, makeParam(kScrollThumbPosition, uint16_t(int16_t(done.pos)))});
        if (find(done.window))
            send(w, {msg, makeParam(kScrollEnd, 0)});
    }
}

} // namespace platform
