#pragma once
// How a window object is owned when nothing destroys its window before the
// object goes: on the stack, through a unique_ptr, or as a member whose
// window is not a child of its owner's. The window is destroyed first, while
// every part of the object still exists, so the most derived class's
// onDestroy runs and children that call back find their parent whole.
// Windows that are children of an owner held this way need nothing: the
// owner's window takes theirs with it.
//
//     platform::OwnedWindow<MessageBox> box;
//     auto screen = std::make_unique<platform::OwnedWindow<CQuizQuest>>();

#include "platform/ui/window.h"

#include <type_traits>

namespace platform {

template <class T> class OwnedWindow final : public T {
    static_assert(std::is_base_of_v<Window, T>);

public:
    using T::T;
    ~OwnedWindow() override { this->destroy(); }
};

} // namespace platform
