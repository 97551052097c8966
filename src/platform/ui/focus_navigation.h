#pragma once
// Where Tab, Shift+Tab and the arrow keys take the keyboard focus: among the
// navigable windows of one tree (the screen on view, or the modal dialog over
// it), in reading order for Tab, to the nearest one in the key's direction
// for the arrows.

#include "platform/ui/window.h"

#include <functional>
#include <vector>

namespace platform {

enum class NavigationMove { Next, Previous, Left, Right, Up, Down };

// The navigable windows inside `root` that can take the keyboard now: shown,
// enabled together with every window between them and `root`, and on screen
// by `onScreen` (a window wholly covered by another is not). `keep`, when it
// is such a window but disabled or covered, stays in the order as the place
// that moves start from; no move leads to it.
//
// Reading order: top to bottom, then left to right. Windows whose tops are
// less than half the smaller height apart share a row, so a row of buttons
// drawn a pixel or two out of line still reads left to right.
std::vector<Window*> navigationOrder(Window& root,
                                     const std::function<bool(const Window&)>& onScreen,
                                     Window* keep = nullptr);

// The window a move from `current` leads to among `order`, or none. Tab and
// Shift+Tab wrap at the ends and start at the first or last window when
// `current` is not in the order. The arrows go to the nearest window whose
// rectangle lies further in the key's direction, preferring those level with
// `current` across the move; a window of a navigation group only moves to
// siblings of the same group. From outside the order, an arrow starts at the
// first window.
Window* navigationTarget(const std::vector<Window*>& order, Window* current, NavigationMove move);

} // namespace platform
