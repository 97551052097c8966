#pragma once
// The window system: every window of the program, and the one face the
// title sees of the parts that serve them. The event loop (event_loop.h)
// holds the message queue, the timers and the loops; the compositor
// (compositor.h) the painting onto the screen; the input router
// (input_router.h) the capture, focus, accelerators and the routing of
// pointer and keys. One per program, on the one thread; it reads events and
// time from the backend.

#include "platform/backend/backend.h"
#include "platform/base/badge.h"
#include "platform/gfx/surface.h"
#include "platform/speech/speech.h"
#include "platform/ui/compositor.h"
#include "platform/ui/deferred_calls.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/input_router.h"
#include "platform/ui/messages.h"
#include "platform/ui/metrics.h"
#include "platform/ui/window.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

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
    Surface& screen() { return compositor_.screen(); }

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
    bool post(Window* w, const Message& m) { return loop_.post(w, m); }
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
    void postQuit(int code) { loop_.postQuit(code); }

    Window* capture() const { return input_.capture(); }
    void setCapture(Window* w) { input_.setCapture(w); }
    void releaseCapture() { input_.releaseCapture(); }
    Window* focus() const { return input_.focus(); }
    Window* recentFocusOutside(const Window& w) const { return input_.recentFocusOutside(w); }
    void setFocus(Window* w) { input_.setFocus(w); }
    // Keyboard navigation's ring and who hears where the focus lands
    // (input_router.h).
    bool focusRingVisible() const { return input_.focusRingVisible(); }
    Window* focusRingWindow() const { return input_.focusRingWindow(); }
    void setFocusObserver(std::function<void(Window&)> observer) {
        input_.setFocusObserver(std::move(observer));
    }
    Point cursorPos() const { return input_.cursorPos(); }
    // The modifiers held with the key being handled (Shift+Tab goes back).
    uint32_t keyModifiers() const { return input_.keyModifiers(); }
    // The pointer's shape as last given to the backend.
    CursorShape cursorShape() const { return input_.cursorShape(); }
    // Whether the left button is down, and how many presses and releases of
    // it have come so far (a scripted run's checks tell input apart by it).
    bool buttonHeld() const { return input_.buttonHeld(); }
    uint64_t buttonEvents() const { return input_.buttonEvents(); }
    // Keeps the pointer in a screen rectangle; none frees it.
    void confinePointer(std::optional<Rect> r) { input_.confinePointer(r); }
    std::optional<Rect> pointerConfinement() const { return input_.pointerConfinement(); }
    // Sees every key event before anything else; true consumes it.
    void setKeyFilter(std::function<bool(const InputEvent&)> filter) {
        input_.setKeyFilter(std::move(filter));
    }
    // The voice the windows speak through, owned by the program; none in
    // programs that do not speak.
    void setSpeech(Speech* speech) { speech_ = speech; }
    Speech* speech() const { return speech_; }
    // Says `utf8` when there is a voice and it is on.
    void say(std::string_view utf8) {
        if (speech_)
            speech_->say(utf8);
    }
    // Keys that become commands to `target` while it is enabled.
    void setAccelerators(Window* target, std::vector<Accelerator> table) {
        input_.setAccelerators(target, std::move(table));
    }

    // Periods below kMinimumTimerPeriodMs are raised to it.
    static constexpr int kMinimumTimerPeriodMs = 10;
    bool setTimer(Window* w, uint32_t id, int periodMs) { return loop_.setTimer(w, id, periodMs); }
    bool killTimer(Window* w, uint32_t id) { return loop_.killTimer(w, id); }

    // The topmost visible, enabled window whose client area holds the screen
    // point, or none.
    Window* windowAt(Point screen) const { return input_.windowAt(screen); }

    // Runs until postQuit or the close of the program; returns the quit code.
    int run() { return loop_.run(); }
    // Runs a window modally: its owner's top-level window is disabled while
    // a nested loop over the same events runs until endModal.
    int runModal(Window& w) { return loop_.runModal(w); }
    bool endModal(Window& w, int result) { return loop_.endModal(w, result); }
    bool inModalLoop() const { return loop_.inModalLoop(); }
    // The window of the innermost modal loop, or none.
    Window* activeModal() const { return loop_.activeModal(); }
    // The windows of every modal loop running, outermost first.
    std::vector<Window*> modalWindows() const { return loop_.modalWindows(); }
    // Delivers whatever is due now (posted messages, painting, timers)
    // without waiting.
    void settle() { loop_.settle(); }
    // Runs the loop for `ms` of clock time (tests and scripts).
    void runFor(int ms) { loop_.runFor(ms); }
    // Blocks for `ms` without handling input or timers; the clock moves.
    // Loop clients still run when they are due.
    void sleep(int ms) { loop_.sleep(ms); }

    // Work outside the window system that every loop runs on each turn
    // (media playback; see LoopClient). Returns an id for removeLoopClient.
    using LoopClient = platform::LoopClient;
    int addLoopClient(LoopClient client) { return loop_.addLoopClient(std::move(client)); }
    void removeLoopClient(int id) { loop_.removeLoopClient(id); }

    // Painting: everything pending, in z-order, then shown.
    void paintPending() { compositor_.paintPending(); }
    void paintNow(Window& w) { compositor_.paintNow(w); }
    void present() { compositor_.present(); }

    // Called by Window only: the passkey keeps these out of everyone
    // else's reach.
    void registerWindow(Badge<Window>, Window& w);
    void windowDestroyed(Badge<Window>, Window& w);
    std::vector<Rect> visibleRects(Badge<Window>, const Window& w) const {
        return compositor_.visibleRects(w);
    }
    void markPaintPending(Badge<Window>) { compositor_.markPaintPending(); }
    void invalidateScreen(Badge<Window>, const Rect& screenRect) {
        compositor_.invalidateScreen(screenRect);
    }
    void invalidateTree(Badge<Window>, Window& w, const Rect& screenRect) {
        compositor_.invalidateTree(w, screenRect);
    }
    void addDirty(Badge<Window>, const Rect& screenRect) { compositor_.addDirty(screenRect); }
    void liftFocusRing(Badge<Window>) { compositor_.liftFocusRing(); }
    void addTopLevel(Badge<Window>, Window& w);
    void removeTopLevel(Badge<Window>, Window& w);

private:
    friend class Compositor;
    friend class EventLoop;
    friend class InputRouter;

    // The backend's window frames the main window and was moved to `origin`.
    void framedWindowMoved(Point origin);
    // A modal window's look at Enter and Escape, counted as a handler.
    bool dialogKey(Window& w, int key);
    // Enter or Space pressing the focused control, counted as a handler.
    bool keyboardPress(Window& w);
    // What was deferred, unless a handler is still on the stack.
    void runDeferred();

    Backend& backend_;
    ScreenMetrics metrics_;
    std::unordered_map<WindowHandle, Window*> windows_;
    std::vector<Window*> topLevels_;
    Window* mainWindow_ = nullptr;
    EventLoop loop_;
    Compositor compositor_;
    InputRouter input_;
    WindowSystem* previous_ = nullptr;
    Speech* speech_ = nullptr;
    int handlerDepth_ = 0;
    DeferredCalls deferred_;
};

} // namespace platform
