#include "platform/backend/sdl/bare_x_server.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

bool xWindowOf(SDL_Window* window, Display*& display, ::Window& xwindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display != nullptr;
}

} // namespace

bool onBareXServer(SDL_Window* window) {
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!xWindowOf(window, display, xwindow))
        return false;
    // A window manager that follows the desktop conventions names its check
    // window on the root window.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return true;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                &type, &format, &count, &after, &data);
    bool managed = rc == Success && type == XA_WINDOW && format == 32 && count == 1;
    if (data)
        XFree(data);
    return !managed;
}

bool placeXWindow(SDL_Window* window, const Rect& r) {
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!xWindowOf(window, display, xwindow) || r.isEmpty())
        return false;
    XMoveResizeWindow(display, xwindow, r.left, r.top, unsigned(r.width()), unsigned(r.height()));
    XRaiseWindow(display, xwindow);
    XFlush(display);
    return true;
}

#else

bool onBareXServer(SDL_Window*) {
    return false;
}

bool placeXWindow(SDL_Window*, const Rect&) {
    return false;
}

#endif

} // namespace platform
