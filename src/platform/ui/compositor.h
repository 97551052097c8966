#pragma once
// The compositor: where windows need painting and where the screen changed.
// Windows draw straight onto the screen surface, each clipped to the part of
// it that shows, in z-order; what changed since the last present goes to the
// backend in one rectangle.

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/ui/focus_ring.h"

#include <vector>

namespace platform {

class Window;
class WindowSystem;

class Compositor {
public:
    Compositor(WindowSystem& system, Size desktop);
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    Surface& screen() { return screen_; }

    // The parts of the screen where the window shows: its client area, or its
    // whole rectangle with `withFrame`, less whatever covers it.
    std::vector<Rect> visibleRects(const Window& w, bool withFrame = false) const;

    bool paintIsPending() const { return paintPending_; }
    void markPaintPending() { paintPending_ = true; }
    void invalidateScreen(const Rect& screenRect);
    // `w` and every visible window inside it, where they meet `screenRect`.
    void invalidateTree(Window& w, const Rect& screenRect);
    // The screen changed here and must go to the backend.
    void addDirty(const Rect& screenRect) { dirty_ = dirty_.unite(screenRect); }
    bool hasDirty() const { return !dirty_.isEmpty() || ringStale_; }

    // The focus ring goes on the screen at present() and comes off before
    // anything draws there, so windows always draw over and read from what
    // they drew themselves. The router calls this when the ring moves, shows
    // or hides.
    void focusRingChanged();
    // Puts back what the ring covers, before drawing on the screen.
    void liftFocusRing();

    // Everything pending, in z-order, then shown.
    void paintPending();
    void paintNow(Window& w);
    void present();

private:
    void paintWindow(Window& w);
    void paintFrame(Window& w);
    void paintTree(Window& w);
    void placeFocusRing();
    Window* find(uint64_t handle) const;
    const std::vector<Window*>& topLevels() const;

    WindowSystem& system_;
    Surface screen_;
    Rect dirty_;
    Rect desktopDirty_;
    bool paintPending_ = false;
    FocusRing ring_;
    bool ringStale_ = false; // to be placed again at the next present
};

} // namespace platform
