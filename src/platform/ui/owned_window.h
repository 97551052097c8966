#pragma once
// How a window object is owned when nothing destroys its window before the
// object goes: on the stack, through a unique_ptr, or as a member whose
// window is not a child of its owner's, or a child its owner lets go while
// the parent stays. The window is destroyed first, while every part of the
// object still exists, so the most derived class's onDestroy runs and
// children that call back find their parent whole. Windows that are
// children of an owner held this way need nothing: the owner's window takes
// theirs with it. A member held so is declared after the members whose
// windows are its children, so that it goes first.
//
//     platform::OwnedWindow<MessageBox> box;
//     auto screen = std::make_unique<platform::OwnedWindow<CQuizQuest>>();

#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

#include <memory>
#include <type_traits>

namespace platform {

template <class T> class OwnedWindow final : public T {
    static_assert(std::is_base_of_v<Window, T>);

public:
    using T::T;
    ~OwnedWindow() override { this->destroy(); }
};

// Lets go of a window held through a pointer while its owner stays: the
// window goes at once (if its parent's has not taken it already); the object
// too when no handler is running, else once the message is done, since the
// handler may be one of the window's own.
template <class T> void closeOwnedWindow(std::unique_ptr<OwnedWindow<T>>& window) {
    if (!window)
        return;
    WindowSystem* system = window->exists() ? window->system() : WindowSystem::current();
    window->destroy();
    if (system && system->inHandler())
        system->deferDelete(std::move(window));
    else
        window.reset();
}

} // namespace platform
