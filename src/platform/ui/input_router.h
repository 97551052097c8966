#pragma once
// The input router: who has the mouse capture and the keyboard focus, which
// keys are commands, and where each pointer and key event goes (the window
// under the pointer or holding it, the focus, a modal's dialog keys, the
// scroll bars of a window's frame).
//
// A key goes, until someone takes it: to the system keys (Alt+Space,
// Alt+F4), the accelerators and the modal dialog's Enter and Escape; then to
// the focused window; then, for Tab, Shift+Tab, the arrows, Enter and Space,
// to keyboard navigation (focus_navigation.h) or the focused control's
// pressFromKeyboard; then to the focused window's ancestors in turn, so that
// a screen sees the keys its controls leave. A key press shows the focus
// ring round the focused navigable control; any pointer event hides it.

#include "platform/backend/backend.h"
#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Window;
class WindowSystem;
using WindowHandle = uint64_t;

// A key that becomes a command; it matches only with exactly its modifiers
// held (F4 is not Alt+F4).
struct Accelerator {
    int key = 0;
    int command = 0;
    uint32_t modifiers = 0;
};

class InputRouter {
public:
    explicit InputRouter(WindowSystem& system);
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    Window* capture() const { return capture_; }
    void setCapture(Window* w);
    void releaseCapture();
    Window* focus() const { return focus_; }
    void setFocus(Window* w);
    // The window that last had the focus before it went elsewhere, outside
    // `w` and still able to take it (where the keys go back when a dialog
    // goes), or none.
    Window* recentFocusOutside(const Window& w) const;
    // Whether the focus ring shows: after a key press, until the pointer is used.
    bool focusRingVisible() const { return ringVisible_; }
    // The window the ring is drawn round: the focus while the ring shows,
    // when it is navigable and shown; else none.
    Window* focusRingWindow() const;
    // Told whenever the focus lands on a navigable window while the ring
    // shows (Tab, an arrow, or the program's own setFocus after a key).
    void setFocusObserver(std::function<void(Window&)> observer) {
        focusObserver_ = std::move(observer);
    }
    Point cursorPos() const { return cursor_; }
    // The modifiers (KeyModifier) held with the last key event routed, so
    // that a handler of a key message can tell Shift+Tab from Tab.
    uint32_t keyModifiers() const { return keyModifiers_; }
    CursorShape cursorShape() const { return cursorShape_; }
    bool buttonHeld() const { return leftButton_; }
    uint64_t buttonEvents() const { return buttonEvents_; }
    void confinePointer(std::optional<Rect> r);
    std::optional<Rect> pointerConfinement() const { return confine_; }
    void setAccelerators(Window* target, std::vector<Accelerator> table);
    // Sees every key event (down, up, character) before the system keys,
    // accelerators and windows do; true consumes it.
    void setKeyFilter(std::function<bool(const InputEvent&)> filter) {
        keyFilter_ = std::move(filter);
    }

    // The topmost visible, enabled window whose client area holds the screen
    // point, or none.
    Window* windowAt(Point screen) const;

    void routePointer(const InputEvent& e);
    void routeKey(const InputEvent& e);
    // Forgets a window that is going away.
    void windowDestroyed(Window& w);

private:
    void sendPointer(Window* target, const InputEvent& e);
    // Asks the window under the pointer (or holding it) for its shape.
    void updateCursor(Point screen);
    // Alt+Space and Alt+F4: system commands to the active top-level window.
    bool routeSystemKey(const InputEvent& e);
    // A press on a scroll bar, and the drag or hold that follows it.
    bool startBarTracking(Point p);
    void trackBar(const InputEvent& e, Point p);
    Window* barAt(Point p, int& bar) const;
    void setRingVisible(bool on);
    // Whether the focus is on the screen on view (shown, and inside the
    // modal dialog when one runs), enabled or not.
    bool focusOnView() const;
    // Where keys go first: the focus when it can take them, else the modal
    // on view, else the topmost top-level window that takes input.
    Window* keyTarget() const;
    // The tree that keyboard navigation moves in.
    Window* navigationRoot(Window* target) const;
    // Tab, Shift+Tab, an arrow, Enter or Space that the focus left: true
    // when it moved the focus or pressed a control.
    bool navigateOrPress(int key, uint32_t modifiers);
    // Offers a key or character to the ancestors of `from`, nearest first.
    bool bubble(Window* from, const Message& m);

    Window* find(WindowHandle h) const;
    int64_t send(Window* w, const Message& m);
    Window* activeModal() const;
    const std::vector<Window*>& topLevels() const;

    WindowSystem& system_;
    Window* capture_ = nullptr;
    Window* focus_ = nullptr;
    Point cursor_;
    CursorShape cursorShape_ = CursorShape::Arrow;
    std::optional<Rect> confine_;
    WindowHandle acceleratorTarget_ = 0;
    std::vector<Accelerator> accelerators_;
    std::function<bool(const InputEvent&)> keyFilter_;
    bool leftButton_ = false;
    uint64_t buttonEvents_ = 0;
    bool swallowChar_ = false;
    static constexpr size_t kRecentFocusKept = 8;
    std::vector<WindowHandle> recentFocus_; // oldest first
    uint32_t keyModifiers_ = 0;
    bool ringVisible_ = false;
    std::function<void(Window&)> focusObserver_;
    struct BarTrack {
        WindowHandle window = 0;
        int bar = 0;
        bool thumb = false;
        int grab = 0; // pointer offset inside the thumb
        int pos = 0;
    };
    std::optional<BarTrack> barTrack_;
};

} // namespace platform
