#pragma once
// The backend without a display: tests and automation. In virtual mode the
// clock moves only when a script step or a deadline says so, so every run is
// deterministic; in real-time mode it sleeps on the system clock (a script's
// waits then take real time) and ends on SIGINT or SIGTERM. It has a 32-bit
// framebuffer of the desktop size and no sound device.

#include "platform/backend/backend.h"
#include "platform/backend/fd_waiter.h"
#include "platform/backend/monkey.h"
#include "platform/backend/mount_watcher.h"
#include "platform/backend/script.h"
#include "platform/gfx/surface.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class HeadlessBackend final : public Backend {
public:
    enum class Mode { Virtual, RealTime };

    explicit HeadlessBackend(Size desktop = {640, 480}, Mode mode = Mode::Virtual);
    ~HeadlessBackend() override;

    // Queues a parsed script; `name` prefixes its error messages. On a parse
    // error nothing is queued, `error` holds "name:line: reason" and the
    // result is false.
    bool loadScript(std::string_view text, const std::string& name, std::string& error);

    // Steps for tests, run in order with script commands when the program is idle.
    void queueCommand(ScriptCommand c);
    void queueEvent(InputEvent e);
    void queueCall(std::function<void()> f);
    void queueWait(int ms) {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::Wait;
        c.ms = ms;
        queueCommand(c);
    }

    // Learns volume arrivals and removals from the system's mount table.
    void watchMounts(std::unique_ptr<MountTable> table) { mounts_.watch(std::move(table)); }

    // 0, or 1 after a script step failed.
    int exitStatus() const override { return exitStatus_; }
    // Where "name:line: reason" messages go (standard error by default).
    void setErrorSink(std::function<void(const std::string&)> sink) {
        errorSink_ = std::move(sink);
    }
    void setOutputSink(std::function<void(const std::string&)> sink) {
        outputSink_ = std::move(sink);
    }

    // What the program last showed: a copy of the screen's presented parts.
    const Surface& framebuffer() const { return framebuffer_; }
    Point pointer() const { return pointer_; }
    std::optional<Rect> pointerConfinement() const { return confine_; }
    // The shape the program last gave the pointer.
    CursorShape cursor() const { return cursor_; }

    // Backend
    Clock& clock() override;
    Size desktopSize() const override { return desktop_; }
    std::optional<InputEvent> waitEvent(std::optional<Clock::Duration> deadline) override;
    void sleepFor(int ms) override;
    void present(const Surface& screen, const Rect& dirty) override;
    void confinePointer(std::optional<Rect> r) override { confine_ = r; }
    void setCursor(CursorShape shape) override { cursor_ = shape; }
    void setAutomationHost(AutomationHost* host) override { host_ = host; }
    // No window to change: the state is kept so that the program sees its own requests.
    bool setFullScreen(bool on) override {
        fullScreen_ = on;
        return true;
    }
    bool isFullScreen() const override { return fullScreen_; }

private:
    struct MonkeyTurn {};
    using Step = std::variant<ScriptCommand, InputEvent, std::function<void()>, MonkeyTurn>;

    std::optional<InputEvent> waitVirtual(std::optional<Clock::Duration> deadline);
    std::optional<InputEvent> waitRealTime(std::optional<Clock::Duration> deadline);
    void runStep(Step& step);
    void runCommand(const ScriptCommand& c);
    void monkeyTurn();
    // False when a rule broke, and the run is ending.
    bool checkMonkeyRules();
    std::string withMonkey(std::string state) const;
    void pointerTo(Point p);
    void pushPointer(InputEvent::Kind kind, Point p);
    void fail(int line, const std::string& reason);
    void pollMounts(bool block, std::optional<std::chrono::milliseconds> timeout);

    Size desktop_;
    Mode mode_;
    VirtualClock virtualClock_;
    SteadyClock steadyClock_;
    Surface framebuffer_;
    std::deque<Step> steps_;
    std::deque<InputEvent> events_;
    std::optional<Clock::Duration> waitTarget_;
    bool scripted_ = false;
    bool closing_ = false;
    int exitStatus_ = 0;
    std::string scriptName_;
    Point pointer_;
    std::optional<Rect> confine_;
    CursorShape cursor_ = CursorShape::Arrow;
    AutomationHost* host_ = nullptr;
    std::unique_ptr<Monkey> monkey_; // the last `monkey` command's, kept for `state`
    int monkeyLine_ = 0;             // that command's line in the script
    int checkedEvents_ = 0;          // the monkey's events whose outcome was checked
    std::string lastRuleState_;      // the state line before the monkey's last event
    bool fullScreen_ = false;
    FdWaiter waiter_;
    MountWatcher mounts_{waiter_};
    std::function<void(const std::string&)> errorSink_;
    std::function<void(const std::string&)> outputSink_;
};

} // namespace platform
