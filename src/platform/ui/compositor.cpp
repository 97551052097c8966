// Invalidation, clipping and painting. Windows draw straight onto the screen
// surface, each clipped to the part of it that shows, in z-order.

#include "platform/ui/compositor.h"

#include "platform/gfx/font.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/weak_window.h"
#include "platform/ui/window_system.h"

namespace platform {
namespace {

// Cuts `hole` out of every rectangle of the list.
void subtract(std::vector<Rect>& rects, const Rect& hole) {
    if (hole.isEmpty())
        return;
    std::vector<Rect> out;
    for (const Rect& r : rects) {
        Rect cut = r.intersect(hole);
        if (cut.isEmpty()) {
            out.push_back(r);
            continue;
        }
        Rect parts[4] = {{r.left, r.top, r.right, cut.top},
                         {r.left, cut.bottom, r.right, r.bottom},
                         {r.left, cut.top, cut.left, cut.bottom},
                         {cut.right, cut.top, r.right, cut.bottom}};
        for (const Rect& p : parts)
            if (!p.isEmpty())
                out.push_back(p);
    }
    rects = std::move(out);
}

void intersectAll(std::vector<Rect>& rects, const Rect& with) {
    std::vector<Rect> out;
    for (const Rect& r : rects)
        if (Rect c = r.intersect(with); !c.isEmpty())
            out.push_back(c);
    rects = std::move(out);
}

} // namespace

Compositor::Compositor(WindowSystem& system, Size desktop)
    : system_(system), screen_(desktop.cx, desktop.cy) {}

Window* Compositor::find(uint64_t handle) const {
    return system_.find(handle);
}
const std::vector<Window*>& Compositor::topLevels() const {
    return system_.topLevels();
}

std::vector<Rect> Compositor::visibleRects(const Window& w, bool withFrame) const {
    if (!w.isShown())
        return {};
    std::vector<Rect> rects{withFrame ? w.screenRect() : w.clientScreenRect()};
    intersectAll(rects, Rect::fromSize({0, 0}, screen_.size()));
    for (const Window* a = &w; a; a = a->parent_) {
        if (a != &w)
            intersectAll(rects, a->clientScreenRect());
        const std::vector<Window*>& level = a->parent_ ? a->parent_->children_ : topLevels();
        auto self = std::find(level.begin(), level.end(), a);
        for (auto it = self == level.end() ? self : self + 1; it != level.end(); ++it)
            if ((*it)->isVisible())
                subtract(rects, (*it)->screenRect());
    }
    // A child shows only inside the client area: whatever of it lies beyond,
    // over the frame or its scroll bars, covers nothing.
    if (w.style_ & kStyleClipChildren)
        for (const Window* c : w.children_)
            if (c->isVisible())
                subtract(rects, c->screenRect().intersect(w.clientScreenRect()));
    return rects;
}

void Window::invalidate(std::optional<Rect> r, bool erase) {
    if (!isShown())
        return;
    Rect area = r ? r->intersect(clientRect()) : clientRect();
    if (area.isEmpty())
        return;
    if (!r && rect_ != clientRect().offset(rect_.topLeft()))
        frameNeeded_ = true;
    update_ = update_.unite(area);
    eraseNeeded_ = eraseNeeded_ || erase;
    system_->markPaintPending({});
    // A parent that does not clip its children paints over them: they follow.
    if (style_ & kStyleClipChildren)
        return;
    Point here = clientToScreen({0, 0});
    for (Window* c : children_) {
        if (!c->isVisible() || !area.intersects(c->rect_))
            continue;
        // The child's client origin in this window's client coordinates.
        Point origin = c->clientToScreen({0, 0}) - here;
        if (c->rect_ != c->clientRect().offset(origin))
            c->frameNeeded_ = true;
        c->invalidate(area.offset(-origin.x, -origin.y), erase);
    }
}

void Window::validate() {
    update_ = {}, eraseNeeded_ = false;
}

void Window::update() {
    if (exists())
        system_->paintNow(*this);
}

std::optional<DeviceContext> Window::deviceContext() {
    if (!isShown())
        return std::nullopt;
    system_->liftFocusRing({});
    DeviceContext dc(system_->screen());
    dc.setOrigin(clientToScreen({0, 0}));
    std::vector<Rect> clip = system_->visibleRects({}, *this);
    for (const Rect& r : clip)
        system_->addDirty({}, r);
    dc.setWindowClip(std::move(clip));
    return dc;
}

void Compositor::invalidateTree(Window& w, const Rect& screenRect) {
    if (!w.isVisible())
        return;
    Rect whole = w.screenRect();
    if (!whole.intersects(screenRect))
        return;
    if (whole != w.clientScreenRect())
        w.frameNeeded_ = true;
    Point origin = w.clientToScreen({0, 0});
    Rect inClient = screenRect.offset(-origin.x, -origin.y).intersect(w.clientRect());
    if (!inClient.isEmpty()) {
        w.update_ = w.update_.unite(inClient);
        w.eraseNeeded_ = true;
    }
    paintPending_ = true;
    for (Window* c : w.children_)
        invalidateTree(*c, screenRect);
}

void Compositor::invalidateScreen(const Rect& screenRect) {
    Rect area = screenRect.intersect(Rect::fromSize({0, 0}, screen_.size()));
    if (area.isEmpty())
        return;
    desktopDirty_ = desktopDirty_.unite(area);
    paintPending_ = true;
    for (Window* t : topLevels())
        invalidateTree(*t, area);
}

void Compositor::paintFrame(Window& w) {
    w.frameNeeded_ = false;
    std::vector<Rect> clip = visibleRects(w, true);
    if (clip.empty())
        return;
    DeviceContext dc(screen_);
    Rect outer = w.screenRect();
    dc.setWindowClip(clip);
    for (const Rect& r : clip)
        addDirty(r);
    for (int bar : {kScrollBarHorizontal, kScrollBarVertical})
        drawScrollBar(dc, w, bar);
    if (w.hasScrollBar(kScrollBarHorizontal) && w.hasScrollBar(kScrollBarVertical)) {
        Rect c = w.clientScreenRect();
        dc.fillRect({c.right, c.bottom, c.right + system_.metrics().vScrollWidth,
                     c.bottom + system_.metrics().hScrollHeight},
                    Brush::solid(rgb(192, 192, 192)));
    }
    bool caption = (w.style_ & kStyleCaption) == kStyleCaption;
    if (!caption && !(w.style_ & kStyleBorder))
        return;
    // A dark line round the window, then the caption bar with its text.
    Rect in = outer;
    for (int i = 0; i < (caption ? system_.metrics().dialogFrameWidth : 1); ++i) {
        ColorRef c = i == 0 ? rgb(64, 64, 64) : rgb(192, 192, 192);
        dc.fillRect({in.left, in.top, in.right, in.top + 1}, Brush::solid(c));
        dc.fillRect({in.left, in.bottom - 1, in.right, in.bottom}, Brush::solid(c));
        dc.fillRect({in.left, in.top, in.left + 1, in.bottom}, Brush::solid(c));
        dc.fillRect({in.right - 1, in.top, in.right, in.bottom}, Brush::solid(c));
        in = in.inflate(-1, -1);
    }
    if (!caption)
        return;
    Rect bar{in.left, in.top, in.right, in.top + system_.metrics().captionHeight};
    dc.fillRect(bar, Brush::solid(rgb(0, 0, 128)));
    FontDescription spec;
    spec.face = "Arial";
    spec.height = -12;
    spec.weight = 700;
    static FontPtr captionFont = Font::create(spec);
    dc.selectFont(captionFont);
    dc.setTextColor(rgb(255, 255, 255));
    dc.setBkMode(BackgroundMode::Transparent);
    Rect text = bar.inflate(-4, 0);
    dc.drawText(w.text_, text, kTextLeft | kTextVCenter | kTextSingleLine | kTextNoPrefix);
}

void Compositor::paintWindow(Window& w) {
    WeakWindow<> self(w);
    liftFocusRing();
    if (w.frameNeeded_)
        paintFrame(w);
    Rect area = w.update_;
    bool erase = w.eraseNeeded_;
    w.validate();
    if (area.isEmpty())
        return;
    std::vector<Rect> clip = visibleRects(w);
    Rect screenArea = area.offset(w.clientToScreen({0, 0}));
    intersectAll(clip, screenArea);
    if (clip.empty())
        return;
    for (const Rect& r : clip)
        addDirty(r);
    if (erase) {
        DeviceContext dc(screen_);
        dc.setOrigin(w.clientToScreen({0, 0}));
        dc.setWindowClip(clip);
        w.onEraseBackground(dc);
        if (!self || !w.isShown())
            return;
    }
    DeviceContext dc(screen_);
    dc.setOrigin(w.clientToScreen({0, 0}));
    dc.setWindowClip(clip);
    w.onPaint(dc, area);
}

void Compositor::paintTree(Window& w) {
    if (!w.isShown())
        return;
    WeakWindow<> self(w);
    if (!w.update_.isEmpty() || w.frameNeeded_)
        paintWindow(w);
    if (!self)
        return;
    std::vector<WindowHandle> kids;
    for (Window* c : w.children_)
        kids.push_back(c->handle_);
    for (WindowHandle h : kids)
        if (Window* c = find(h); c && c->parent_ == &w)
            paintTree(*c);
}

void Compositor::paintPending() {
    paintPending_ = false;
    if (!desktopDirty_.isEmpty()) {
        std::vector<Rect> bare{desktopDirty_};
        for (const Window* t : topLevels())
            if (t->isVisible())
                subtract(bare, t->screenRect());
        liftFocusRing();
        DeviceContext dc(screen_);
        dc.setWindowClip(bare);
        dc.fillRect(desktopDirty_, Brush::solid(rgb(0, 0, 0)));
        addDirty(desktopDirty_);
        desktopDirty_ = {};
    }
    std::vector<WindowHandle> tops;
    for (Window* t : topLevels())
        tops.push_back(t->handle_);
    for (WindowHandle h : tops)
        if (Window* t = find(h))
            paintTree(*t);
    present();
}

void Compositor::paintNow(Window& w) {
    paintTree(w);
    present();
}

void Compositor::focusRingChanged() {
    liftFocusRing();
    ringStale_ = true;
}

void Compositor::liftFocusRing() {
    if (!ring_.drawn())
        return;
    addDirty(ring_.lift(screen_));
    ringStale_ = true;
}

void Compositor::placeFocusRing() {
    ringStale_ = false;
    liftFocusRing();
    ringStale_ = false;
    Window* w = system_.input_.focusRingWindow();
    if (!w)
        return;
    addDirty(ring_.place(screen_, w->screenRect(), visibleRects(*w, true)));
}

void Compositor::present() {
    if (ringStale_)
        placeFocusRing();
    if (dirty_.isEmpty())
        return;
    system_.backend().present(screen_, dirty_);
    dirty_ = {};
}

} // namespace platform
