// The façade: the windows, their handles and z-order, and the calls that
// the parts answer.

#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {
namespace {
WindowSystem* g_current = nullptr;
WindowHandle g_nextHandle = 1;
} // namespace

WindowSystem::WindowSystem(Backend& backend)
    : backend_(backend), loop_(*this), compositor_(*this, backend.desktopSize()), input_(*this),
      previous_(g_current) {
    metrics_.desktop = backend.desktopSize();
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

void WindowSystem::registerWindow(Badge<Window>, Window& w) {
    w.handle_ = g_nextHandle++;
    windows_[w.handle_] = &w;
}

Window* WindowSystem::find(WindowHandle h) const {
    auto it = windows_.find(h);
    return it == windows_.end() ? nullptr : it->second;
}

void WindowSystem::addTopLevel(Badge<Window>, Window& w) {
    w.insertInZOrder(topLevels_);
}
void WindowSystem::removeTopLevel(Badge<Window>, Window& w) {
    std::erase(topLevels_, &w);
}

void WindowSystem::windowDestroyed(Badge<Window>, Window& w) {
    if (!windows_.erase(w.handle_))
        return;
    loop_.windowDestroyed(w);
    input_.windowDestroyed(w);
    if (mainWindow_ == &w) {
        mainWindow_ = nullptr;
        postQuit(0);
    }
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

bool WindowSystem::keyboardPress(Window& w) {
    ++handlerDepth_;
    bool taken = w.pressFromKeyboard();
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

} // namespace platform
