#pragma once
// Moving or sizing a top-level window from the keyboard, as the Move and
// Size items of a system menu do: each arrow moves the window, or for Size
// its right or bottom edge, by kKeyboardTrackStep pixels; Enter or a click
// keeps it where it is, Escape puts it back where it was.

#include "platform/ui/window.h"

namespace platform {

inline constexpr int kKeyboardTrackStep = 8;

enum class KeyboardTrack { Move, Size };

// Runs modally over `w` until Enter, Escape or a click; true when the window
// was kept where the keys left it. A size never goes below `minimum`.
bool trackWindowByKeyboard(Window& w, KeyboardTrack how, Size minimum = {});

} // namespace platform
