#pragma once
// The rules of the window system that hold whatever a program shows, checked
// by the random runs after every event.

#include "platform/backend/backend.h"

#include <optional>

namespace platform {

class WindowSystem;

// At most one modal window: a modal loop may only run over the one beneath
// it (a message box asked by a file dialog), never beside it over the same
// owner.
std::optional<BrokenRule> checkModalWindows(const WindowSystem& system);

} // namespace platform
