#pragma once
// The window system: every window of the program, the message queue, the
// timers, the mouse capture and keyboard focus, input routing, painting onto
// the screen, and the event loop with its modal loops. One per program, on
// the one thread; it reads events and time from the backend.

#include "platform/backend/backend.h"
#include "platform/gfx/surface.h"
#include "platform/ui/deferred_calls.h"
#include "platform/ui/messages.h"
#include "platform/ui/metrics.h"
#include "platform/ui/timer_queue.h"
#include "platform/ui/window.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

// A key that becomes a command; it matches only with exactly its modifiers
// held (F4 is not Alt+F4).
struct Accelerator {
    int key = 0;
    int command = 0;
    uint32_t modifiers = 0;
};

class WindowSystem {
public:
    explicit WindowSystem(Backend& backend);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // The instance most recently made and still alive.
    static WindowSystem* current();

    Backend& backend() { return backend_; }
    Clock& clock() { return backend_.clock(); }
    int64_t nowMs() { return clock().nowMs(); }
    ScreenMetrics& metrics() { return metrics_; }
    Surface& screen() { return screen_; }

    // The window the program calls its main one: device-change reports go to
    // it, and destroying it ends the event loop.
    void setMainWindow(Window* w);
    Window* mainWindow() const { return mainWindow_; }
    // Follows the backend's window mode: when its own window frames the main
    // window (Backend::framesMainWindow, not full screen), the main window's
    // client area covers the whole screen, with its caption and border off
    // it, and its rectangle says where the backend's window is.
    void syncFramedMainWindow();
    // Moves the backend's window for the framed `w` asked to go to `asked`;
    // the rectangle it took.
    Rect placeFramedWindow(const Window& w, const Rect& asked);
    // Bottom to top in z-order.
    const std::vector<Window*>& topLevels() const { return topLevels_; }
    // The window of a handle while it exists.
    Window* find(WindowHandle h) const;

    // Synchronous delivery; 0 when the window does not exist.
    int64_t send(Window* w, const Message& m);
    // Queued delivery in order, after the current handler returns; messages
    // to a window destroyed meanwhile are dropped.
    bool post(Window* w, const Message& m);
    // Runs `call` once the message or event being handled is done, when no
    // handler is running any more (the loop after each message or event,
    // settle(), runFor(), or the end of the system). A handler may close the
    // object it belongs to; the object is freed this way, after it returned.
    void deferInvoke(std::function<void()> call);
    // Frees `object` as deferInvoke runs calls.
    template <class T, class D> void deferDelete(std::unique_ptr<T, D> object) {
        if (object)
            deferInvoke([p = std::shared_ptr<T>(std::move(object))]() mutable { p.reset(); });
    }
    // Whether a handler of some window is running now.
    bool inHandler() const { return handlerDepth_ > 0; }
    // Ends the innermost running loop (and every loop, when the main loop is
    // the innermost) with `code`.
    void postQuit(int code);

    Window* capture() const { return capture_; }
    void setCapture(Window* w);
    void releaseCapture();
    Window* focus() const { return focus_; }
    void setFocus(Window* w);
    Point cursorPos() const { return cursor_; }
    // The pointer's shape as last given to the backend.
    CursorShape cursorShape() const { return cursorShape_; }
    // Whether the left button is down, and how many presses and releases of
    // it have come so far (a scripted run's checks tell input apart by it).
    bool buttonHeld() const { return leftButton_; }
    uint64_t buttonEvents() const { return buttonEvents_; }
    // Keeps the pointer in a screen rectangle; none frees it.
    void confinePointer(std::optional<Rect> r);
    std::optional<Rect> pointerConfinement() const { return confine_; }
    // Keys that become commands to `target` while it is enabled.
    void setAccelerators(Window* target, std::vector<Accelerator> table);

    // Periods below kMinimumTimerPeriodMs are raised to it.
    static constexpr int kMinimumTimerPeriodMs = 10;
    bool setTimer(Window* w, uint32_t id, int periodMs);
    bool killTimer(Window* w, uint32_t id);

    // The topmost visible, enabled window whose client area holds the screen
    // point, or none.
    Window* windowAt(Point screen) const;

    // Runs until postQuit or the close of the program; returns the quit code.
    int run();
    // Runs a window modally: its owner's top-level window is disabled while
    // a nested loop over the same events runs until endModal.
    int runModal(Window& w);
    bool endModal(Window& w, int result);
    bool inModalLoop() const { return !modals_.empty(); }
    // The window of the innermost modal loop, or none.
    Window* activeModal() const;
    // The windows of every modal loop running, outermost first.
    std::vector<Window*> modalWindows() const;
    // Delivers whatever is due now (posted messages, painting, timers)
    // without waiting.
    void settle();
    // Runs the loop for `ms` of clock time (tests and scripts).
    void runFor(int ms);
    // Blocks for `ms` without handling input or timers; the clock moves.
    // Loop clients still run when they are due.
    void sleep(int ms);

    // Work outside the window system that every loop runs on each turn
    // (media playback): `turn` does what is due now and may post messages;
    // `due`, when set, says by when the loop must wake for it next (none: only
    // events and timers wake it). Returns an id for removeLoopClient.
    struct LoopClient {
        std::function<void()> turn;
        std::function<std::optional<Clock::Duration>()> due;
    };
    int addLoopClient(LoopClient client);
    void removeLoopClient(int id);

    // Painting: everything pending, in z-order, then shown.
    void paintPending();
    void paintNow(Window& w);
    void present();

    // Called by Window.
    void registerWindow(Window& w);
    void windowDestroyed(Window& w);
    // The parts of the screen where the window shows: its client area, or its
    // whole rectangle with `withFrame`, less whatever covers it.
    std::vector<Rect> visibleRects(const Window& w, bool withFrame = false) const;
    void markPaintPending() { paintPending_ = true; }
    void invalidateScreen(const Rect& screenRect);
    // `w` and every visible window inside it, where they meet `screenRect`.
    void invalidateTree(Window& w, const Rect& screenRect);
    void addDirty(const Rect& screenRect) { dirty_ = dirty_.unite(screenRect); }
    void addTopLevel(Window& w);
    void removeTopLevel(Window& w);

private:
    struct Posted {
        WindowHandle window;
        Message message;
    };
    struct Modal {
        WindowHandle window;
        bool ended = false;
        int result = kResultCancel;
    };

    // One step of a loop: true when something was handled.
    bool dispatchPending();
    void pumpOne(std::optional<Clock::Duration> limit);
    void handleInput(const InputEvent& e);
    void routePointer(const InputEvent& e);
    void sendPointer(Window* target, const InputEvent& e);
    // Asks the window under the pointer (or holding it) for its shape.
    void updateCursor(Point screen);
    void routeKey(const InputEvent& e);
    // Alt+Space and Alt+F4: system commands to the active top-level window.
    bool routeSystemKey(const InputEvent& e);
    // A press on a scroll bar, and the drag or hold that follows it.
    bool startBarTracking(Point p);
    void trackBar(const InputEvent& e, Point p);
    Window* barAt(Point p, int& bar) const;
    void deliverVolumes(uint32_t mask, uint32_t event);
    // The backend's window frames the main window and was moved to `origin`.
    void framedWindowMoved(Point origin);
    void closeProgram();
    bool loopShouldEnd(const Modal* modal) const;
    void runLoopClients();
    // The earliest of the next timer and what the loop clients ask for.
    std::optional<Clock::Duration> nextDeadline() const;
    // A modal window's look at Enter and Escape, counted as a handler.
    bool dialogKey(Window& w, int key);
    // What was deferred, unless a handler is still on the stack.
    void runDeferred();
    void paintWindow(Window& w);
    void paintFrame(Window& w);
    void paintTree(Window& w);

    Backend& backend_;
    ScreenMetrics metrics_;
    Surface screen_;
    Rect dirty_;
    std::unordered_map<WindowHandle, Window*> windows_;
    std::vector<Window*> topLevels_;
    std::deque<Posted> posted_;
    TimerQueue timers_;
    Window* mainWindow_ = nullptr;
    Window* capture_ = nullptr;
    Window* focus_ = nullptr;
    Point cursor_;
    CursorShape cursorShape_ = CursorShape::Arrow;
    std::optional<Rect> confine_;
    WindowHandle acceleratorTarget_ = 0;
    std::vector<Accelerator> accelerators_;
    std::vector<Modal*> modals_;
    bool quit_ = false;
    int quitCode_ = 0;
    bool closing_ = false;
    bool leftButton_ = false;
    uint64_t buttonEvents_ = 0;
    bool swallowChar_ = false;
    bool paintPending_ = false;
    Rect desktopDirty_;
    struct BarTrack {
        WindowHandle window = 0;
        int bar = 0;
        bool thumb = false;
        int grab = 0; // pointer offset inside the thumb
        int pos = 0;
    };
    std::optional<BarTrack> barTrack_;
    WindowSystem* previous_ = nullptr;
    std::vector<std::pair<int, LoopClient>> loopClients_;
    int nextLoopClient_ = 1;
    int handlerDepth_ = 0;
    DeferredCalls deferred_;
};

} // namespace platform
