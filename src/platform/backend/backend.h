#pragma once
// The backend is the program's only source of events (pointer, keys, volume
// changes, the request to close) and the only sink of pixels. The window
// system asks it for the next event with a deadline and sleeps inside that
// call: an idle program uses no processor.

#include "platform/audio/audio_output.h"
#include "platform/backend/keys.h"
#include "platform/base/clock.h"
#include "platform/base/geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Surface;

// The pointer's shape over what it rests on: the arrow, the hand of a link,
// the two-headed arrows of a divider that can be dragged.
enum class CursorShape { Arrow, Hand, SizeWestEast, SizeNorthSouth };

constexpr const char* cursorShapeName(CursorShape s) {
    switch (s) {
    case CursorShape::Hand:
        return "hand";
    case CursorShape::SizeWestEast:
        return "size-we";
    case CursorShape::SizeNorthSouth:
        return "size-ns";
    case CursorShape::Arrow:
        break;
    }
    return "arrow";
}

struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,   // left button
        MouseUp,     // left button
        DoubleClick, // second press of the left button within the double-click time
        Wheel,
        KeyDown, // virtual-key code in `key`
        KeyUp,
        Char,         // one character in `ch`
        VolumeChange, // the volume table changed; `arrived` and `removed` hold drive bits
        Close,        // the user or the script asked the program to end
        Activate,     // the program's window got the keyboard focus back
        Deactivate,   // the user switched to another program
        WindowMoved,  // the user moved the program's window; `pos` as for Backend::placeWindow
        WindowMode,   // the program's window went full screen or back (Backend::isFullScreen)
    };
    Kind kind = Kind::MouseMove;
    Point pos;          // screen coordinates, for pointer events
    int wheelDelta = 0; // multiples of 120, positive away from the user
    int key = 0;
    uint32_t modifiers = 0; // KeyModifier bits held with a key
    char32_t ch = 0;
    uint32_t arrived = 0; // bit n = drive letter 'a' + n
    uint32_t removed = 0;

    static InputEvent of(Kind k) {
        InputEvent e;
        e.kind = k;
        return e;
    }
    static InputEvent pointer(Kind k, Point p) {
        InputEvent e = of(k);
        e.pos = p;
        return e;
    }
    static InputEvent keyEvent(Kind k, int key, uint32_t modifiers = 0) {
        InputEvent e = of(k);
        e.key = key;
        e.modifiers = modifiers;
        return e;
    }
    static InputEvent character(char32_t c) {
        InputEvent e = of(Kind::Char);
        e.ch = c;
        return e;
    }
};

// A visible, enabled control that takes clicks, for the random runs: its
// caption or layout name and its rectangle in screen coordinates.
struct AutomationControl {
    std::string name;
    Rect rect;
};

// A property of the state on view that no event may break, found broken: the
// rule's short name and what was seen.
struct BrokenRule {
    std::string rule;
    std::string reason;
};

// What the window system offers to a backend that runs a script: the answers
// that need the window tree (and, through hooks, the title).
class AutomationHost {
public:
    virtual ~AutomationHost() = default;
    // Runs everything that is due (posted messages, painting) without waiting.
    virtual void settle() = 0;
    // The screen point to click for `name`, or nullopt with the reason.
    virtual std::optional<Point> locate(const std::string& name, std::string& why) = 0;
    // One JSON object, one line, for `state`.
    virtual std::string stateJson() = 0;
    // True when the screen on view is of class `name`; else false with why.
    virtual bool isScreen(const std::string& name, std::string& why) = 0;
    virtual bool screenshot(const std::string& path, std::string& why) = 0;
    // Ends the program as the title's own exit would.
    virtual void quit() = 0;
    // The controls a click would reach: those of the modal window on view,
    // else those of the windows on view.
    virtual std::vector<AutomationControl> controls() { return {}; }
    // The class name of the screen on view, or empty.
    virtual std::string screenClass() { return {}; }
    // Back to the program's first screen, as its own menu button goes, when no
    // modal window is up; a long run measures itself there.
    virtual void home() {}
    // The properties that a random run checks after every event: the first
    // one broken, or none.
    virtual std::optional<BrokenRule> checkRules() { return std::nullopt; }
    // The state line that a broken rule is reported with: as `state` prints
    // it, less the figures that move by themselves (memory, open files).
    virtual std::string ruleStateJson() { return stateJson(); }
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual Clock& clock() = 0;
    virtual Size desktopSize() const = 0;

    // The next event. Returns at once when one is waiting; otherwise sleeps
    // until one comes or the clock reaches `deadline` (none: no deadline), and
    // then returns nullopt.
    virtual std::optional<InputEvent> waitEvent(std::optional<Clock::Duration> deadline) = 0;

    // Blocks for `ms` while letting the clock move; events that arrive meanwhile
    // wait for the next waitEvent.
    virtual void sleepFor(int ms) = 0;

    // The screen changed inside `dirty` (screen coordinates).
    virtual void present(const Surface& screen, const Rect& dirty) = 0;

    // Keeps the pointer inside `r` (screen coordinates); none frees it.
    virtual void confinePointer(std::optional<Rect> r) = 0;

    // Where the program's sound goes, paced by this backend's clock: a real
    // device, or (the default) the silent output that drains sound at the
    // clock's pace.
    virtual std::unique_ptr<AudioOutput> openAudioOutput() {
        return makeSilentAudioOutput(clock());
    }

    // Shows the pointer in this shape until the next call.
    virtual void setCursor(CursorShape shape) { (void)shape; }

    // The program's window full screen (on the desktop's own mode) or as an
    // ordinary window; false when the backend cannot switch.
    virtual bool setFullScreen(bool on) {
        (void)on;
        return false;
    }
    virtual bool isFullScreen() const { return false; }
    // Iconifies the program's window (a full-screen program that loses the focus).
    virtual void minimizeWindow() {}

    // Whether the program's window, when not full screen, is the frame of the
    // main window: the desktop draws its caption and border, and the window
    // shows the main window's client area alone, the whole logical screen.
    virtual bool framesMainWindow() const { return false; }
    // The caption of the program's window.
    virtual void setWindowTitle(const std::string& title) { (void)title; }
    // Moves the program's window (when not full screen; else it goes there
    // when it comes back) so that the top-left of its client area lands at
    // `origin`, in logical pixels from the top-left of the display's usable
    // part; returns where it went (kept on the display).
    virtual Point placeWindow(Point origin) { return origin; }

    // Scripted backends ask the host; others ignore it.
    virtual void setAutomationHost(AutomationHost*) {}
    // What the program should exit with: 0, or 1 after a script step failed.
    virtual int exitStatus() const { return 0; }
};

} // namespace platform
