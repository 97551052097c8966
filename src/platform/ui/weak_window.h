#pragma once
// A reference to a window that empties itself when the window is destroyed.
// It holds the window's handle, not the object, so asking it after the
// window (or the object) went never reads freed memory. Take one before
// calling out to code that may close the window, and ask it afterwards.

#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

namespace platform {

template <class T = Window> class WeakWindow {
public:
    WeakWindow() = default;
    explicit WeakWindow(T* w)
        : system_(w && w->exists() ? w->system() : nullptr), handle_(system_ ? w->handle() : 0) {}
    explicit WeakWindow(T& w) : WeakWindow(&w) {}

    // The window while it exists, else null.
    T* get() const {
        if (!system_)
            return nullptr;
        return static_cast<T*>(system_->find(handle_));
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    WindowHandle handle() const { return handle_; }

private:
    WindowSystem* system_ = nullptr;
    WindowHandle handle_ = 0;
};

} // namespace platform
