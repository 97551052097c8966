// The event loop and the modal loops of the window system.

#include "platform/ui/event_loop.h"

#include "platform/base/files.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

EventLoop::EventLoop(WindowSystem& system) : system_(system) {}

Window* EventLoop::find(WindowHandle h) const {
    return system_.find(h);
}
int64_t EventLoop::send(Window* w, const Message& m) {
    return system_.send(w, m);
}
Clock& EventLoop::clock() {
    return system_.clock();
}
Window* EventLoop::mainWindow() const {
    return system_.mainWindow();
}
Window* EventLoop::focus() const {
    return system_.focus();
}
Compositor& EventLoop::compositor() {
    return system_.compositor_;
}

void EventLoop::windowDestroyed(Window& w) {
    timers_.killAll(w.handle_);
    for (Modal* m : modals_)
        if (m->window == w.handle_)
            m->ended = true;
}

bool EventLoop::post(Window* w, const Message& m) {
    if (!w || !find(w->handle_))
        return false;
    posted_.push_back({w->handle_, m});
    return true;
}

void EventLoop::postQuit(int code) {
    if (!modals_.empty()) {
        // A quit ends every loop, the modal ones first.
        for (Modal* m : modals_)
            m->ended = true;
    }
    quit_ = true;
    quitCode_ = code;
}

bool EventLoop::setTimer(Window* w, uint32_t id, int periodMs) {
    if (!w || !find(w->handle_))
        return false;
    // Windows gives no timer a shorter period than 10 ms, and the title was
    // written against that: a "1 ms" poll fires a hundred times a second,
    // not a thousand, so an idle loop is not woken for nothing.
    timers_.set(w->handle_, id, std::max(periodMs, WindowSystem::kMinimumTimerPeriodMs),
                clock().now());
    return true;
}

bool EventLoop::killTimer(Window* w, uint32_t id) {
    return w && timers_.kill(w->handle_, id);
}

Window* EventLoop::activeModal() const {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if (Window* w = find((*it)->window))
            return w;
    return nullptr;
}

std::vector<Window*> EventLoop::modalWindows() const {
    std::vector<Window*> out;
    for (const Modal* m : modals_)
        if (Window* w = find(m->window))
            out.push_back(w);
    return out;
}

int EventLoop::addLoopClient(LoopClient client) {
    int id = nextLoopClient_++;
    loopClients_.emplace_back(id, std::move(client));
    return id;
}

void EventLoop::removeLoopClient(int id) {
    std::erase_if(loopClients_, [id](const auto& c) { return c.first == id; });
}

void EventLoop::runLoopClients() {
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

std::optional<Clock::Duration> EventLoop::nextDeadline() const {
    std::optional<Clock::Duration> deadline = timers_.nextDeadline();
    for (const auto& c : loopClients_) {
        if (!c.second.due)
            continue;
        if (auto d = c.second.due(); d && (!deadline || *d < *deadline))
            deadline = d;
    }
    return deadline;
}

bool EventLoop::dispatchPending() {
    if (!loopClients_.empty())
        runLoopClients();
    if (!posted_.empty()) {
        Posted p = posted_.front();
        posted_.pop_front();
        if (Window* w = find(p.window))
            send(w, p.message);
        system_.runDeferred();
        return true;
    }
    if (compositor().paintIsPending()) {
        compositor().paintPending();
        system_.runDeferred();
        return true;
    }
    if (auto t = timers_.takeDue(clock().now())) {
        if (Window* w = find(t->window))
            send(w, {kMsgTimer, t->id});
        system_.runDeferred();
        return true;
    }
    system_.runDeferred();
    return false;
}

void EventLoop::pumpOne(std::optional<Clock::Duration> limit) {
    if (dispatchPending())
        return;
    if (compositor().hasDirty())
        compositor().present();
    std::optional<Clock::Duration> deadline = nextDeadline();
    if (limit && (!deadline || *limit < *deadline))
        deadline = limit;
    if (auto e = system_.backend().waitEvent(deadline)) {
        handleInput(*e);
        system_.runDeferred();
    }
}

bool EventLoop::loopShouldEnd(const Modal* modal) const {
    return quit_ || (modal && modal->ended);
}

int EventLoop::run() {
    while (!quit_)
        pumpOne(std::nullopt);
    quit_ = false;
    return quitCode_;
}

void EventLoop::runFor(int ms) {
    Clock::Duration end = clock().now() + std::chrono::milliseconds(std::max(ms, 0));
    while (!quit_) {
        if (dispatchPending())
            continue;
        if (compositor().hasDirty())
            compositor().present();
        std::optional<Clock::Duration> deadline = nextDeadline();
        if (!deadline || end < *deadline)
            deadline = end;
        // Scripted steps queued for now run before the deadline counts.
        if (auto e = system_.backend().waitEvent(deadline)) {
            handleInput(*e);
            system_.runDeferred();
            continue;
        }
        if (clock().now() >= end) {
            settle();
            break;
        }
    }
}

void EventLoop::settle() {
    if (!loopClients_.empty())
        runLoopClients();
    while (!posted_.empty() || compositor().paintIsPending())
        dispatchPending();
    // Timers due now fire once each, so that a 1 ms timer cannot hold us here.
    Clock::Duration now = clock().now();
    for (size_t n = timers_.size(); n > 0; --n) {
        auto t = timers_.takeDue(now);
        if (!t)
            break;
        if (Window* w = find(t->window))
            send(w, {kMsgTimer, t->id});
        while (!posted_.empty() || compositor().paintIsPending())
            dispatchPending();
    }
    system_.runDeferred();
    if (compositor().hasDirty())
        compositor().present();
}

void EventLoop::sleep(int ms) {
    if (compositor().hasDirty())
        compositor().present();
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
        system_.backend().sleepFor(int(std::max<int64_t>(left.count(), 1)));
    }
    auto left = std::chrono::ceil<std::chrono::milliseconds>(end - clock().now());
    if (left.count() > 0)
        system_.backend().sleepFor(int(left.count()));
}

int EventLoop::runModal(Window& w) {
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
    if (!focus() || !focus()->isDescendantOf(&w))
        system_.setFocus(&w);
    while (!loopShouldEnd(&modal))
        pumpOne(std::nullopt);
    std::erase(modals_, &modal);
    if (Window* o = find(ownerHandle); o && reenable)
        o->enable(true);
    if (Window* self = find(modal.window)) {
        self->hide();
        if (!focus() || focus() == self || focus()->isDescendantOf(self)) {
            // The control that had the keys before the dialog gets them back.
            if (Window* before = system_.recentFocusOutside(*self))
                system_.setFocus(before);
            else if (Window* o = find(ownerHandle))
                system_.setFocus(o);
        }
    }
    return modal.result;
}

bool EventLoop::endModal(Window& w, int result) {
    for (Modal* m : modals_) {
        if (m->window == w.handle_ && !m->ended) {
            m->ended = true;
            m->result = result;
            return true;
        }
    }
    return false;
}

void EventLoop::closeProgram() {
    if (closing_ || !mainWindow()) {
        postQuit(0);
        return;
    }
    closing_ = true;
    for (Modal* m : modals_)
        m->ended = true;
    post(mainWindow(), {kMsgClose});
}

void EventLoop::deliverVolumes(uint32_t mask, uint32_t event) {
    for (int bit = 0; bit < 26; ++bit) {
        if (!(mask & (1u << bit)))
            continue;
        DeviceReport report{kDeviceTypeVolume, 1u << bit};
        // The main window hears of volumes, and so do the dialogs running
        // modally over it (a folder dialog waiting for a disc).
        std::vector<WindowHandle> targets;
        if (mainWindow())
            targets.push_back(mainWindow()->handle());
        for (Modal* m : modals_)
            if (!mainWindow() || m->window != mainWindow()->handle())
                targets.push_back(m->window);
        for (WindowHandle h : targets)
            if (Window* w = find(h))
                send(w, {kMsgDeviceChange, event, reinterpret_cast<int64_t>(&report)});
    }
}

void EventLoop::handleInput(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::MouseMove:
    case K::MouseDown:
    case K::MouseUp:
    case K::DoubleClick:
    case K::Wheel:
        system_.input_.routePointer(e);
        return;
    case K::KeyDown:
    case K::KeyUp:
    case K::Char:
        system_.input_.routeKey(e);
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
        if (mainWindow())
            send(mainWindow(), {kMsgActivateApp, e.kind == K::Activate ? 1u : 0u});
        return;
    case K::WindowMoved:
        system_.framedWindowMoved(e.pos);
        return;
    case K::WindowMode:
        system_.syncFramedMainWindow();
        return;
    }
}

} // namespace platform
