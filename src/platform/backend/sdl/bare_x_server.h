#pragma once
// An X server that no window manager runs (Xvfb, a kiosk) leaves a
// full-screen request unanswered: the X window keeps its size while SDL
// believes it changed, and the picture lands off its place. There the
// program moves and sizes its X window itself, as a window manager would.

#include "platform/base/geometry.h"

struct SDL_Window;

namespace platform {

// Whether `window` is an X window on a server that no window manager runs;
// false on every other video driver.
bool onBareXServer(SDL_Window* window);

// Moves, sizes and raises the X window of `window` at once; false when it is
// not an X window.
bool placeXWindow(SDL_Window* window, const Rect& r);

} // namespace platform
