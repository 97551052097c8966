// The main window framed by the backend's own window: on a desktop, a
// program not shown full screen lives in a window of the desktop, whose
// caption and border are the desktop's. The main window's own caption and
// border then lie off the screen, its client area covers it, and its
// rectangle follows the desktop's window, so that moving and closing that
// window are moving and closing the main window.

#include "platform/ui/window_system.h"

namespace platform {

namespace {

// Where the client area starts inside a window rectangle of `w`.
Point clientOffset(const Window& w) {
    return Point{} - w.outerRectFor({}).topLeft();
}

} // namespace

void WindowSystem::setMainWindow(Window* w) {
    mainWindow_ = w;
    if (w && w->exists()) {
        backend_.setWindowTitle(w->text());
        syncFramedMainWindow();
    }
}

void WindowSystem::syncFramedMainWindow() {
    Window* w = mainWindow_;
    if (!w || !w->exists())
        return;
    bool framed = backend_.framesMainWindow() && !backend_.isFullScreen();
    if (framed == w->framedRect_.has_value())
        return;
    // The window goes where it was: the backend's window to the place the
    // main window had, or the main window back to where the backend's was.
    Rect placed = w->rect();
    if (framed)
        w->framedRect_ = placed;
    else
        w->framedRect_.reset();
    w->move(placed);
}

Rect WindowSystem::placeFramedWindow(const Window& w, const Rect& asked) {
    Point origin = asked.topLeft() + clientOffset(w);
    Point at = backend_.placeWindow(origin);
    return asked.offset(at - origin);
}

void WindowSystem::framedWindowMoved(Point origin) {
    Window* w = mainWindow_;
    if (!w || !w->exists() || !w->framedRect_)
        return;
    Point now = w->framedRect_->topLeft() + clientOffset(*w);
    w->framedRect_ = w->framedRect_->offset(origin - now);
}

} // namespace platform
