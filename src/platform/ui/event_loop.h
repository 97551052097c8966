#pragma once
// The event loop: the queue of posted messages, the window timers, the work
// of loop clients, and the loops that run over them (the main one, modal
// ones nested inside it, and the settling and timed runs of scripts and
// tests). It takes events from the backend, sleeping until the next one or
// the next deadline, and hands each to the window system's parts.

#include "platform/backend/backend.h"
#include "platform/base/clock.h"
#include "platform/ui/messages.h"
#include "platform/ui/timer_queue.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

class Compositor;
class Window;
class WindowSystem;
using WindowHandle = uint64_t;

// Work outside the window system that every loop runs on each turn (media
// playback): `turn` does what is due now and may post messages; `due`, when
// set, says by when the loop must wake for it next (none: only events and
// timers wake it).
struct LoopClient {
    std::function<void()> turn;
    std::function<std::optional<Clock::Duration>()> due;
};

class EventLoop {
public:
    explicit EventLoop(WindowSystem& system);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    bool post(Window* w, const Message& m);
    void postQuit(int code);

    bool setTimer(Window* w, uint32_t id, int periodMs);
    bool killTimer(Window* w, uint32_t id);

    int run();
    int runModal(Window& w);
    bool endModal(Window& w, int result);
    bool inModalLoop() const { return !modals_.empty(); }
    Window* activeModal() const;
    std::vector<Window*> modalWindows() const;
    void settle();
    void runFor(int ms);
    void sleep(int ms);

    int addLoopClient(LoopClient client);
    void removeLoopClient(int id);

    // Forgets a window that is going away: its timers, its queued place in
    // a modal loop.
    void windowDestroyed(Window& w);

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
    void deliverVolumes(uint32_t mask, uint32_t event);
    void closeProgram();
    bool loopShouldEnd(const Modal* modal) const;
    void runLoopClients();
    // The earliest of the next timer and what the loop clients ask for.
    std::optional<Clock::Duration> nextDeadline() const;

    Window* find(WindowHandle h) const;
    int64_t send(Window* w, const Message& m);
    Clock& clock();
    Window* mainWindow() const;
    Window* focus() const;
    Compositor& compositor();

    WindowSystem& system_;
    std::deque<Posted> posted_;
    TimerQueue timers_;
    std::vector<Modal*> modals_;
    bool quit_ = false;
    int quitCode_ = 0;
    bool closing_ = false;
    std::vector<std::pair<int, LoopClient>> loopClients_;
    int nextLoopClient_ = 1;
};

} // namespace platform
