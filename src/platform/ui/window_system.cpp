#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {
namespace {
WindowSystem* g_current = nullptr;
WindowHandle g_nextHandle = 1;
} // namespace

WindowSystem::WindowSystem(Backend& backend) : backend_(backend), previous_(g_current) {
    metrics_.desktop = backend.desktopSize();
    screen_ = Surface(metrics_.desktop.cx, metrics_.desktop.cy);
    g_current = this;
    backend_.confinePointer(std::nullopt);
}

WindowSystem::~WindowSystem() {
    deferred_.run();
    // Windows still alive outlive their system: cut them loose.
    while (!topLevels_.empty())
        topLevels_.back()->destroy();
    deferred_.run();
    if (g_current == this)
        g_current = previous_;
}

WindowSystem* WindowSystem::current() {
    return g_current;
}

void WindowSystem::registerWindow(Window& w) {
    w.handle_ = g_nextHandle++;
    windows_[w.handle_] = &w;
}

Window* WindowSystem::find(WindowHandle h) const {
    auto it = windows_.find(h);
    return it == windows_.end() ? nullptr : it->second;
}

void WindowSystem::addTopLevel(Window& w) {
    w.insertInZOrder(topLevels_);
}
void WindowSystem::removeTopLevel(Window& w) {
    std::erase(topLevels_, &w);
}

void WindowSystem::windowDestroyed(Window& w) {
    if (!windows_.erase(w.handle_))
        return;
    timers_.killAll(w.handle_);
    if (capture_ == &w)
        capture_ = nullptr;
    if (focus_ == &w)
        focus_ = nullptr;
    if (mainWindow_ == &w) {
        mainWindow_ = nullptr;
        postQuit(0);
    }
    if (acceleratorTarget_ == w.handle_)
        acceleratorTarget_ = 0;
    for (Modal* m : modals_)
        if (m->window == w.handle_)
            m->ended = true;
}

int64_t WindowSystem::send(Window* w, const Message& m) {
    if (!w || !find(w->handle_) || w->destroyed_)
        return 0;
    ++handlerDepth_;
    int64_t result = w->handle(m);
    --handlerDepth_;
    return result;
}

bool WindowSystem::dialogKey(Window& w, int key) {
    ++handlerDepth_;
    bool taken = w.onDialogKey(key);
    --handlerDepth_;
    return taken;
}

void WindowSystem::deferInvoke(std::function<void()> call) {
    if (call)
        deferred_.add(std::move(call));
}

void WindowSystem::runDeferred() {
    if (handlerDepth_ == 0 && !deferred_.empty())
        deferred_.run();
}

bool WindowSystem::post(Window* w, const Message& m) {
    if (!w || !find(w->handle_))
        return false;
    posted_.push_back({w->handle_, m});
    return true;
}

void WindowSystem::postQuit(int code) {
    if (!modals_.empty()) {
        // A quit ends every loop, the modal ones first.
        for (Modal* m : modals_)
            m->ended = true;
    }
    quit_ = true;
    quitCode_ = code;
}

void WindowSystem::setCapture(Window* w) {
    if (!w || !w->exists() || capture_ == w)
        return;
    Window* old = capture_;
    capture_ = w;
    if (old)
        send(old, {kMsgCaptureChanged, 0, 0, w});
}

void WindowSystem::releaseCapture() {
    Window* old = capture_;
    if (!old)
        return;
    capture_ = nullptr;
    send(old, {kMsgCaptureChanged, 0, 0, nullptr});
}

void WindowSystem::setFocus(Window* w) {
    if (w && !w->exists())
        return;
    if (focus_ == w)
        return;
    Window* old = focus_;
    focus_ = w;
    WindowHandle target = w ? w->handle_ : 0;
    if (old)
        send(old, {kMsgKillFocus, 0, 0, w});
    // The old window's handler may have moved the focus on.
    if (w && focus_ == w && find(target))
        send(w, {kMsgSetFocus, 0, 0, old && find(old->handle_) ? old : nullptr});
}

void WindowSystem::confinePointer(std::optional<Rect> r) {
    confine_ = r && !r->isEmpty() ? r : std::nullopt;
    backend_.confinePointer(confine_);
}

void WindowSystem::setAccelerators(Window* target, std::vector<Accelerator> table) {
    acceleratorTarget_ = target && target->exists() ? target->handle_ : 0;
    accelerators_ = std::move(table);
}

bool WindowSystem::setTimer(Window* w, uint32_t id, int periodMs) {
    if (!w || !find(w->handle_))
        return false;
    // Windows gives no timer a shorter period than 10 ms, and the title was
    // written against that: a "1 ms" poll fires a hundred times a second,
    // not a thousand, so an idle loop is not woken for nothing.
    timers_.set(w->handle_, id, std::max(periodMs, kMinimumTimerPeriodMs), clock().now());
    return true;
}

bool WindowSystem::killTimer(Window* w, uint32_t id) {
    return w && timers_.kill(w->handle_, id);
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

Window* WindowSystem::windowAt(Point screen) const {
    for (auto it = topLevels_.rbegin(); it != topLevels_.rend(); ++it) {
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

Window* WindowSystem::activeModal() const {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if (Window* w = find((*it)->window))
            return w;
    return nullptr;
}

std::vector<Window*> WindowSystem::modalWindows() const {
    std::vector<Window*> out;
    for (const Modal* m : modals_)
        if (Window* w = find(m->window))
            out.push_back(w);
    return out;
}

} // namespace platform
