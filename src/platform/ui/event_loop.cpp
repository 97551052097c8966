// The event loop and the modal loops of the window system.

#include "platform/base/files.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

int WindowSystem::addLoopClient(LoopClient client) {
    int id = nextLoopClient_++;
    loopClients_.emplace_back(id, std::move(client));
    return id;
}

void WindowSystem::removeLoopClient(int id) {
    std::erase_if(loopClients_, [id](const auto& c) { return c.first == id; });
}

void WindowSystem::runLoopClients() {
    // By id: a client's turn may add or remove clients.
    std::vector<int> ids;
    for (const auto& c : loopClients_)
        ids.push_back(c.first);
    for (int id : ids) {
        auto it = std::find_if(loopClients_.begin(), loopClients_.end(),
                               [id](const auto& c) { return c.first == id; });
        if (it == loopClients_.end() || !it->second.turn)
            continue;
        auto turn = it->second.turn; // the client may remove itself meanwhile
        turn();
    }
}

std::optional<Clock::Duration> WindowSystem::nextDeadline() const {
    std::optional<Clock::Duration> deadline = timers_.nextDeadline();
    for (const auto& c : loopClients_) {
        if (!c.second.due)
            continue;
        if (auto d = c.second.due(); d && (!deadline || *d < *deadline))
            deadline = d;
    }
    return deadline;
}

bool WindowSystem::dispatchPending() {
    if (!loopClients_.empty())
        runLoopClients();
    if (!posted_.empty()) {
        Posted p = posted_.front();
        posted_.pop_front();
        if (Window* w = find(p.window))
            send(w, p.message);
        runDeferred();
        return true;
    }
    if (paintPending_) {
        paintPending();
        runDeferred();
        return true;
    }
    if (auto t = timers_.takeDue(clock().now())) {
        if (Window* w = find(t->window))
            send(w, {kMsgTimer, t->id});
        runDeferred();
        return true;
    }
    runDeferred();
    return false;
}

void WindowSystem::pumpOne(std::optional<Clock::Duration> limit) {
    if (dispatchPending())
        return;
    if (!dirty_.isEmpty())
        present();
    std::optional<Clock::Duration> deadline = nextDeadline();
    if (limit && (!deadline || *limit < *deadline))
        deadline = limit;
    if (auto e = backend_.waitEvent(deadline)) {
        handleInput(*e);
        runDeferred();
    }
}

bool WindowSystem::loopShouldEnd(const Modal* modal) const {
    return quit_ || (modal && modal->ended);
}

int WindowSystem::run() {
    while (!quit_)
        pumpOne(std::nullopt);
    quit_ = false;
    return quitCode_;
}

void WindowSystem::runFor(int ms) {
    Clock::Duration end = clock().now() + std::chrono::milliseconds(std::max(ms, 0));
    while (!quit_) {
        if (dispatchPending())
            continue;
        if (!dirty_.isEmpty())
            present();
        std::optional<Clock::Duration> deadline = nextDeadline();
        if (!deadline || end < *deadline)
            deadline = end;
        // Scripted steps queued for now run before the deadline counts.
        if (auto e = backend_.waitEvent(deadline)) {
            handleInput(*e);
            runDeferred();
            continue;
        }
        if (clock().now() >= end) {
            settle();
            break;
        }
    }
}

void WindowSystem::settle() {
    if (!loopClients_.empty())
        runLoopClients();
    while (!posted_.empty() || paintPending_)
        dispatchPending();
    // Timers due now fire once each, so that a 1 ms timer cannot hold us here.
    Clock::Duration now = clock().now();
    for (size_t n = timers_.size(); n > 0; --n) {
        auto t = timers_.takeDue(now);
        if (!t)
            break;
        if (Window* w = find(t->window))
            send(w, {kMsgTimer, t->id});
        while (!posted_.empty() || paintPending_)
            dispatchPending();
    }
    runDeferred();
    if (!dirty_.isEmpty())
        present();
}

void WindowSystem::sleep(int ms) {
    if (!dirty_.isEmpty())
        present();
    // Loop clients keep their deadlines through the pause (a narration must
    // not run dry while a transition blocks); nothing else is handled.
    Clock::Duration end = clock().now() + std::chrono::milliseconds(std::max(ms, 0));
    while (!loopClients_.empty()) {
        runLoopClients();
        std::optional<Clock::Duration> due;
        for (const auto& c : loopClients_)
            if (auto d = c.second.due ? c.second.due() : std::nullopt; d && (!due || *d < *due))
                due = d;
        if (!due || *due >= end)
            break;
        auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - clock().now());
        backend_.sleepFor(int(std::max<int64_t>(left.count(), 1)));
    }
    auto left = std::chrono::ceil<std::chrono::milliseconds>(end - clock().now());
    if (left.count() > 0)
        backend_.sleepFor(int(left.count()));
}

int WindowSystem::runModal(Window& w) {
    if (!w.exists() || closing_)
        return kResultCancel;
    Window* owner = w.owner();
    WindowHandle ownerHandle = owner ? owner->handle_ : 0;
    bool reenable = owner && owner->isEnabled();
    if (reenable)
        owner->enable(false);
    Modal modal{w.handle_};
    modals_.push_back(&modal);
    w.show();
    w.bringToTop();
    if (!focus_ || !focus_->isDescendantOf(&w))
        setFocus(&w);
    while (!loopShouldEnd(&modal))
        pumpOne(std::nullopt);
    std::erase(modals_, &modal);
    if (Window* o = find(ownerHandle); o && reenable)
        o->enable(true);
    if (Window* self = find(modal.window)) {
        self->hide();
        if (Window* o = find(ownerHandle);
            o && (!focus_ || focus_ == self || focus_->isDescendantOf(self)))
            setFocus(o);
    }
    return modal.result;
}

bool WindowSystem::endModal(Window& w, int result) {
    for (Modal* m : modals_) {
        if (m->window == w.handle_ && !m->ended) {
            m->ended = true;
            m->result = result;
            return true;
        }
    }
    return false;
}

void WindowSystem::closeProgram() {
    if (closing_ || !mainWindow_) {
        postQuit(0);
        return;
    }
    closing_ = true;
    for (Modal* m : modals_)
        m->ended = true;
    post(mainWindow_, {kMsgClose});
}

void WindowSystem::deliverVolumes(uint32_t mask, uint32_t event) {
    for (int bit = 0; bit < 26; ++bit) {
        if (!(mask & (1u << bit)))
            continue;
        DeviceReport report{kDeviceTypeVolume, 1u << bit};
        // The main window hears of volumes, and so do the dialogs running
        // modally over it (a folder dialog waiting for a disc).
        std::vector<WindowHandle> targets;
        if (mainWindow_)
            targets.push_back(mainWindow_->handle());
        for (Modal* m : modals_)
            if (!mainWindow_ || m->window != mainWindow_->handle())
                targets.push_back(m->window);
        for (WindowHandle h : targets)
            if (Window* w = find(h))
                send(w, {kMsgDeviceChange, event, reinterpret_cast<int64_t>(&report)});
    }
}

void WindowSystem::handleInput(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::MouseMove:
    case K::MouseDown:
    case K::MouseUp:
    case K::DoubleClick:
    case K::Wheel:
        routePointer(e);
        return;
    case K::KeyDown:
    case K::KeyUp:
    case K::Char:
        routeKey(e);
        return;
    case K::VolumeChange:
        dropPathCache();
        deliverVolumes(e.arrived, kDeviceArrival);
        deliverVolumes(e.removed, kDeviceRemoveComplete);
        return;
    case K::Close:
        closeProgram();
        return;
    case K::Activate:
    case K::Deactivate:
        if (mainWindow_)
            send(mainWindow_, {kMsgActivateApp, e.kind == K::Activate ? 1u : 0u});
        return;
    case K::WindowMoved:
        framedWindowMoved(e.pos);
        return;
    case K::WindowMode:
        syncFramedMainWindow();
        return;
    }
}

void WindowSystem::routePointer(const InputEvent& e) {
    using K = InputEvent::Kind;
    Point p = e.pos;
    if (confine_) {
        p.x = std::clamp(p.x, confine_->left, confine_->right - 1);
        p.y = std::clamp(p.y, confine_->top, confine_->bottom - 1);
    }
    cursor_ = p;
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

void WindowSystem::updateCursor(Point screen) {
    // The handler may have destroyed the window it was sent to: ask again.
    Window* over = capture_ ? capture_ : windowAt(screen);
    CursorShape shape = over ? over->cursorAt(over->screenToClient(screen)) : CursorShape::Arrow;
    if (shape == cursorShape_)
        return;
    cursorShape_ = shape;
    backend_.setCursor(shape);
}

void WindowSystem::sendPointer(Window* target, const InputEvent& e) {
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

bool WindowSystem::routeSystemKey(const InputEvent& e) {
    if (e.modifiers != kModifierAlt || (e.key != kKeySpace && e.key != kKeyF4))
        return false;
    // The top-level window that has the keyboard: the focus's, else the modal
    // on view, else the topmost that takes input.
    Window* target = focus_ ? focus_->topLevel() : activeModal();
    if (!target) {
        for (auto it = topLevels_.rbegin(); it != topLevels_.rend() && !target; ++it)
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

void WindowSystem::routeKey(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.kind == K::KeyDown) {
        swallowChar_ = false;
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
        if (Window* m = activeModal(); m && dialogKey(*m, e.key)) {
            swallowChar_ = true;
            return;
        }
    }
    if (e.kind == K::Char && swallowChar_) {
        swallowChar_ = false;
        return;
    }
    Window* target = focus_;
    if (!target || !target->isEnabled()) {
        target = activeModal();
        if (!target) {
            for (auto it = topLevels_.rbegin(); it != topLevels_.rend() && !target; ++it)
                if ((*it)->isVisible() && (*it)->isEnabled())
                    target = *it;
        }
    }
    if (!target)
        return;
    if (e.kind == K::KeyDown)
        send(target, {kMsgKeyDown, uint64_t(e.key)});
    else if (e.kind == K::KeyUp)
        send(target, {kMsgKeyUp, uint64_t(e.key)});
    else
        send(target, {kMsgChar, uint64_t(e.ch)});
}

} // namespace platform
