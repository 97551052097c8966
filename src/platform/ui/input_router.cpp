// Capture, focus, accelerators, and the routing of pointer and key events.

#include "platform/ui/input_router.h"

#include "platform/backend/keys.h"
#include "platform/ui/focus_navigation.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

InputRouter::InputRouter(WindowSystem& system) : system_(system) {}

Window* InputRouter::find(WindowHandle h) const {
    return system_.find(h);
}
int64_t InputRouter::send(Window* w, const Message& m) {
    return system_.send(w, m);
}
Window* InputRouter::activeModal() const {
    return system_.activeModal();
}
const std::vector<Window*>& InputRouter::topLevels() const {
    return system_.topLevels();
}

void InputRouter::windowDestroyed(Window& w) {
    if (capture_ == &w)
        capture_ = nullptr;
    if (focus_ == &w) {
        focus_ = nullptr;
        system_.compositor_.focusRingChanged();
    }
    if (acceleratorTarget_ == w.handle_)
        acceleratorTarget_ = 0;
}

void InputRouter::setCapture(Window* w) {
    if (!w || !w->exists() || capture_ == w)
        return;
    Window* old = capture_;
    capture_ = w;
    if (old)
        send(old, {kMsgCaptureChanged, 0, 0, w});
}

void InputRouter::releaseCapture() {
    Window* old = capture_;
    if (!old)
        return;
    capture_ = nullptr;
    send(old, {kMsgCaptureChanged, 0, 0, nullptr});
}

void InputRouter::setFocus(Window* w) {
    if (w && !w->exists())
        return;
    if (focus_ == w)
        return;
    Window* old = focus_;
    focus_ = w;
    if (old) {
        std::erase(recentFocus_, old->handle_);
        recentFocus_.push_back(old->handle_);
        if (recentFocus_.size() > kRecentFocusKept)
            recentFocus_.erase(recentFocus_.begin());
    }
    system_.compositor_.focusRingChanged();
    WindowHandle target = w ? w->handle_ : 0;
    if (old)
        send(old, {kMsgKillFocus, 0, 0, w});
    // The old window's handler may have moved the focus on.
    if (w && focus_ == w && find(target))
        send(w, {kMsgSetFocus, 0, 0, old && find(old->handle_) ? old : nullptr});
    if (ringVisible_ && focusObserver_ && w && focus_ == w && find(target) && w->isNavigable())
        focusObserver_(*w);
}

Window* InputRouter::recentFocusOutside(const Window& w) const {
    for (auto it = recentFocus_.rbegin(); it != recentFocus_.rend(); ++it) {
        Window* f = find(*it);
        if (f && f != &w && !f->isDescendantOf(&w) && f->isShown() && f->isEnabled())
            return f;
    }
    return nullptr;
}

void InputRouter::setRingVisible(bool on) {
    if (ringVisible_ == on)
        return;
    ringVisible_ = on;
    system_.compositor_.focusRingChanged();
}

Window* InputRouter::focusRingWindow() const {
    if (!ringVisible_ || !focus_ || !focus_->isNavigable() || !focusOnView())
        return nullptr;
    return focus_;
}

bool InputRouter::focusOnView() const {
    Window* modal = activeModal();
    return focus_ && focus_->isShown() && (!modal || focus_->isDescendantOf(modal));
}

void InputRouter::confinePointer(std::optional<Rect> r) {
    confine_ = r && !r->isEmpty() ? r : std::nullopt;
    system_.backend().confinePointer(confine_);
}

void InputRouter::setAccelerators(Window* target, std::vector<Accelerator> table) {
    acceleratorTarget_ = target && target->exists() ? target->handle_ : 0;
    accelerators_ = std::move(table);
}

static Window* hitChild(Window& parent, Point screen) {
    const auto& kids = parent.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Window* c = *it;
        if (!c->isVisible() || !c->isEnabled() || !c->screenRect().contains(screen))
            continue;
        if (!c->clientScreenRect().contains(screen))
            return nullptr; // on the child's border or caption
        if (Window* d = hitChild(*c, screen))
            return d;
        return c;
    }
    return nullptr;
}

Window* InputRouter::windowAt(Point screen) const {
    for (auto it = topLevels().rbegin(); it != topLevels().rend(); ++it) {
        Window* t = *it;
        if (!t->isVisible() || !t->screenRect().contains(screen))
            continue;
        // A disabled top-level window (the owner of a modal) takes no input,
        // and neither does anything under it.
        if (!t->isEnabled() || !t->clientScreenRect().contains(screen))
            return nullptr;
        if (Window* d = hitChild(*t, screen))
            return d;
        return t;
    }
    return nullptr;
}

void InputRouter::routePointer(const InputEvent& e) {
    using K = InputEvent::Kind;
    Point p = e.pos;
    if (confine_) {
        p.x = std::clamp(p.x, confine_->left, confine_->right - 1);
        p.y = std::clamp(p.y, confine_->top, confine_->bottom - 1);
    }
    cursor_ = p;
    // The pointer is in use: the keyboard's ring goes until the next key.
    setRingVisible(false);
    if (e.kind == K::MouseDown || e.kind == K::DoubleClick)
        leftButton_ = true;
    else if (e.kind == K::MouseUp)
        leftButton_ = false;
    if (e.kind == K::MouseDown || e.kind == K::DoubleClick || e.kind == K::MouseUp)
        ++buttonEvents_;
    if (barTrack_) {
        trackBar(e, p);
        return;
    }
    if ((e.kind == K::MouseDown || e.kind == K::DoubleClick) && !capture_ && startBarTracking(p))
        return;
    Window* target = capture_ ? capture_ : windowAt(p);
    if (e.kind == K::Wheel && focus_ && focus_->isEnabled())
        target = focus_;
    if (target)
        sendPointer(target, e);
    updateCursor(p);
}

void InputRouter::updateCursor(Point screen) {
    // The handler may have destroyed the window it was sent to: ask again.
    Window* over = capture_ ? capture_ : windowAt(screen);
    CursorShape shape = over ? over->cursorAt(over->screenToClient(screen)) : CursorShape::Arrow;
    if (shape == cursorShape_)
        return;
    cursorShape_ = shape;
    system_.backend().setCursor(shape);
}

void InputRouter::sendPointer(Window* target, const InputEvent& e) {
    using K = InputEvent::Kind;
    Point c = target->screenToClient(cursor_);
    int64_t pos = int64_t(makeParam(uint16_t(int16_t(c.x)), uint16_t(int16_t(c.y))));
    uint32_t keys = leftButton_ ? uint32_t(kMouseLeftButton) : 0u;
    switch (e.kind) {
    case K::MouseMove:
        send(target, {kMsgMouseMove, keys, pos});
        return;
    case K::MouseDown:
        send(target, {kMsgLeftDown, keys, pos});
        return;
    case K::MouseUp:
        send(target, {kMsgLeftUp, keys, pos});
        return;
    case K::DoubleClick:
        send(target,
             {target->wantsDoubleClicks() ? uint32_t(kMsgLeftDoubleClick) : uint32_t(kMsgLeftDown),
              keys, pos});
        return;
    case K::Wheel:
        send(target,
             {kMsgMouseWheel, makeParam(uint16_t(keys), uint16_t(int16_t(e.wheelDelta))), pos});
        return;
    default:
        return;
    }
}

bool InputRouter::routeSystemKey(const InputEvent& e) {
    if (e.modifiers != kModifierAlt || (e.key != kKeySpace && e.key != kKeyF4))
        return false;
    // The top-level window that has the keyboard: the focus's, else the modal
    // on view, else the topmost that takes input.
    Window* target = focus_ ? focus_->topLevel() : activeModal();
    if (!target) {
        for (auto it = topLevels().rbegin(); it != topLevels().rend() && !target; ++it)
            if ((*it)->isVisible() && (*it)->isEnabled())
                target = *it;
    }
    // The key's own character, if the backend sends one, types nothing.
    swallowChar_ = true;
    if (target && target->isEnabled()) {
        int command = e.key == kKeySpace ? kSysKeyMenu : kSysClose;
        send(target, {kMsgSysCommand, uint64_t(command), e.key == kKeySpace ? ' ' : 0});
    }
    return true;
}

Window* InputRouter::keyTarget() const {
    Window* modal = activeModal();
    // A focus nobody sees, or under a modal dialog, takes no keys.
    if (focus_ && focus_->isShown() && focus_->isEnabled() &&
        (!modal || focus_->isDescendantOf(modal)))
        return focus_;
    if (modal)
        return modal;
    for (auto it = topLevels().rbegin(); it != topLevels().rend(); ++it)
        if ((*it)->isVisible() && (*it)->isEnabled())
            return *it;
    return nullptr;
}

Window* InputRouter::navigationRoot(Window* target) const {
    if (Window* modal = activeModal())
        return modal;
    return target ? target->topLevel() : nullptr;
}

bool InputRouter::navigateOrPress(int key, uint32_t modifiers) {
    NavigationMove move;
    if (key == kKeyTab && (modifiers & ~uint32_t(kModifierShift)) == 0) {
        move = modifiers ? NavigationMove::Previous : NavigationMove::Next;
    } else if (modifiers != 0) {
        return false;
    } else if (key == kKeyEnter || key == kKeySpace) {
        Window* f = focus_;
        if (!f || !f->isNavigable() || keyTarget() != f)
            return false;
        return system_.keyboardPress(*f);
    } else if (key == kKeyLeft) {
        move = NavigationMove::Left;
    } else if (key == kKeyRight) {
        move = NavigationMove::Right;
    } else if (key == kKeyUp) {
        move = NavigationMove::Up;
    } else if (key == kKeyDown) {
        move = NavigationMove::Down;
    } else {
        return false;
    }
    Window* target = keyTarget();
    Window* root = navigationRoot(target);
    if (!root)
        return false;
    // A focus disabled under the learner's hands still marks the place.
    Window* current = focusOnView() ? focus_ : nullptr;
    const Compositor& screen = system_.compositor_;
    std::vector<Window*> order = navigationOrder(
        *root, [&screen](const Window& w) { return !screen.visibleRects(w, true).empty(); },
        current);
    Window* to = navigationTarget(order, current, move);
    if (to)
        setFocus(to);
    // Tab always stays with the navigation; an arrow that leads nowhere is
    // left to the windows around the focus.
    return to ||
           ((move == NavigationMove::Next || move == NavigationMove::Previous) && !order.empty());
}

bool InputRouter::bubble(Window* from, const Message& m) {
    std::vector<WindowHandle> ancestors;
    for (Window* a = from ? from->parent() : nullptr; a; a = a->parent())
        ancestors.push_back(a->handle_);
    for (WindowHandle h : ancestors)
        if (Window* a = find(h); a && a->isEnabled() && send(a, m))
            return true;
    return false;
}

void InputRouter::routeKey(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (keyFilter_ && keyFilter_(e)) {
        // The character a consumed key would type goes with it.
        if (e.kind == K::KeyDown)
            swallowChar_ = true;
        return;
    }
    if (e.kind == K::KeyDown || e.kind == K::KeyUp)
        keyModifiers_ = e.modifiers;
    if (e.kind == K::KeyDown) {
        swallowChar_ = false;
        setRingVisible(true);
        // A key filter of the program's (speech), when one is set, comes
        // first of all, here.
        if (routeSystemKey(e))
            return;
        Window* t = find(acceleratorTarget_);
        if (t && t->isEnabled() && t->topLevel()->isEnabled()) {
            for (const Accelerator& a : accelerators_) {
                if (a.key == e.key && a.modifiers == e.modifiers) {
                    send(t, {kMsgCommand, makeParam(uint16_t(a.command), 1)});
                    return;
                }
            }
        }
        if (Window* m = activeModal(); m && system_.dialogKey(*m, e.key)) {
            swallowChar_ = true;
            return;
        }
    }
    if (e.kind == K::Char && swallowChar_) {
        swallowChar_ = false;
        return;
    }
    Window* target = keyTarget();
    if (!target)
        return;
    WindowHandle handle = target->handle_;
    if (e.kind == K::KeyDown) {
        if (send(target, {kMsgKeyDown, uint64_t(e.key)}))
            return;
        if (navigateOrPress(e.key, e.modifiers)) {
            // The key's own character (Tab, Enter, Space) types nothing.
            swallowChar_ = true;
            return;
        }
        if (Window* still = find(handle))
            bubble(still, {kMsgKeyDown, uint64_t(e.key)});
    } else if (e.kind == K::KeyUp) {
        send(target, {kMsgKeyUp, uint64_t(e.key)});
    } else if (!send(target, {kMsgChar, uint64_t(e.ch)})) {
        if (Window* still = find(handle))
            bubble(still, {kMsgChar, uint64_t(e.ch)});
    }
}

} // namespace platform
