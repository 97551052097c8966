#include "platform/backend/headless/headless_backend.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <thread>

namespace platform {

using namespace std::chrono;
using Kind = ScriptCommand::Kind;

HeadlessBackend::HeadlessBackend(Size desktop, Mode mode)
    : desktop_{std::max(desktop.cx, 1), std::max(desktop.cy, 1)}, mode_(mode),
      framebuffer_(desktop_.cx, desktop_.cy) {
    errorSink_ = [](const std::string& s) { std::cerr << s << std::endl; };
    outputSink_ = [](const std::string& s) {
        std::fwrite(s.data(), 1, s.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    if (mode_ == Mode::RealTime)
        waiter_.catchTerminationSignals();
}

HeadlessBackend::~HeadlessBackend() = default;

Clock& HeadlessBackend::clock() {
    if (mode_ == Mode::Virtual)
        return virtualClock_;
    return steadyClock_;
}

bool HeadlessBackend::loadScript(std::string_view text, const std::string& name,
                                 std::string& error) {
    ParsedScript parsed = parseScript(text);
    if (parsed.error) {
        error = name + ":" + std::to_string(parsed.error->line) + ": " + parsed.error->reason;
        return false;
    }
    scriptName_ = name;
    scripted_ = true;
    for (ScriptCommand& c : parsed.commands)
        steps_.emplace_back(std::move(c));
    return true;
}

void HeadlessBackend::queueCommand(ScriptCommand c) {
    steps_.emplace_back(std::move(c));
}
void HeadlessBackend::queueEvent(InputEvent e) {
    steps_.emplace_back(e);
}
void HeadlessBackend::queueCall(std::function<void()> f) {
    steps_.emplace_back(std::move(f));
}

std::optional<InputEvent> HeadlessBackend::waitEvent(std::optional<Clock::Duration> deadline) {
    if (mode_ == Mode::Virtual)
        return waitVirtual(deadline);
    return waitRealTime(deadline);
}

std::optional<InputEvent> HeadlessBackend::waitVirtual(std::optional<Clock::Duration> deadline) {
    if (mounts_.watching())
        pollMounts(false, std::nullopt);
    for (;;) {
        if (!events_.empty()) {
            InputEvent e = events_.front();
            events_.pop_front();
            return e;
        }
        if (closing_)
            return InputEvent::of(InputEvent::Kind::Close);
        if (waitTarget_) {
            if (deadline && *deadline <= *waitTarget_) {
                virtualClock_.advanceTo(*deadline);
                return std::nullopt;
            }
            virtualClock_.advanceTo(*waitTarget_);
            waitTarget_.reset();
            continue;
        }
        if (!steps_.empty()) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            runStep(step);
            continue;
        }
        // A script that ran out closes the program; without one, time jumps
        // to the next deadline, and with none nothing can ever happen.
        if (scripted_ || !deadline) {
            closing_ = true;
            continue;
        }
        virtualClock_.advanceTo(*deadline);
        return std::nullopt;
    }
}

std::optional<InputEvent> HeadlessBackend::waitRealTime(std::optional<Clock::Duration> deadline) {
    for (;;) {
        if (!events_.empty()) {
            InputEvent e = events_.front();
            events_.pop_front();
            return e;
        }
        // A script's wait holds its later steps until the system clock gets there.
        if (waitTarget_ && steadyClock_.now() >= *waitTarget_)
            waitTarget_.reset();
        if (!waitTarget_ && !steps_.empty()) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            runStep(step);
            continue;
        }
        if (!waitTarget_ && scripted_)
            closing_ = true;
        if (closing_)
            return InputEvent::of(InputEvent::Kind::Close);
        std::optional<Clock::Duration> until = deadline;
        if (waitTarget_ && (!until || *waitTarget_ < *until))
            until = waitTarget_;
        std::optional<milliseconds> timeout;
        if (until) {
            auto left = *until - steadyClock_.now();
            if (left <= Clock::Duration::zero()) {
                if (deadline && until == deadline)
                    return std::nullopt;
                continue;
            }
            // Rounded up, so that the wait never ends just short of the deadline.
            timeout = ceil<milliseconds>(left);
        }
        pollMounts(true, timeout);
        if (waiter_.takeTerminationRequest())
            closing_ = true;
    }
}

void HeadlessBackend::pollMounts(bool block, std::optional<milliseconds> timeout) {
    auto ready = waiter_.wait(block ? timeout : std::optional<milliseconds>(0));
    if (auto e = mounts_.check(ready))
        events_.push_back(*e);
}

void HeadlessBackend::sleepFor(int ms) {
    if (ms <= 0)
        return;
    if (mode_ == Mode::Virtual)
        virtualClock_.advance(milliseconds(ms));
    else
        std::this_thread::sleep_for(milliseconds(ms));
}

void HeadlessBackend::present(const Surface& screen, const Rect& dirty) {
    Rect r = dirty.intersect(framebuffer_.bounds()).intersect(screen.bounds());
    for (int y = r.top; y < r.bottom; ++y)
        std::copy(screen.row(y) + r.left, screen.row(y) + r.right, framebuffer_.row(y) + r.left);
}

void HeadlessBackend::runStep(Step& step) {
    if (auto* c = std::get_if<ScriptCommand>(&step))
        runCommand(*c);
    else if (auto* e = std::get_if<InputEvent>(&step))
        events_.push_back(*e);
    else if (auto* f = std::get_if<std::function<void()>>(&step))
        (*f)();
    else if (std::holds_alternative<MonkeyTurn>(step))
        monkeyTurn();
}

// One random event, then the next turn: the turn's steps go in front of the
// rest of the script, so that the program handles each before the next is made.
// Before each turn, the rules are checked against what the last event left.
void HeadlessBackend::monkeyTurn() {
    if (!monkey_ || !checkMonkeyRules() || monkey_->done())
        return;
    std::string screen = host_ ? host_->screenClass() : std::string();
    std::vector<AutomationControl> controls;
    if (host_)
        controls = host_->controls();
    std::vector<Monkey::Step> turn = monkey_->next(screen, controls, desktop_);
    steps_.emplace_front(MonkeyTurn{});
    for (auto it = turn.rbegin(); it != turn.rend(); ++it) {
        if (it->isEvent)
            steps_.emplace_front(it->event);
        else
            steps_.emplace_front(std::move(it->command));
    }
}

// After an event of the monkey's, the first broken rule ends the run with what
// replays it: the monkey command's line and seed, the event's number, the
// rule, and the state lines before and after the event.
bool HeadlessBackend::checkMonkeyRules() {
    if (!host_)
        return true;
    const bool afterEvent = monkey_->made() > checkedEvents_;
    if (afterEvent) {
        checkedEvents_ = monkey_->made();
        if (std::optional<BrokenRule> broken = host_->checkRules()) {
            std::string where = scriptName_.empty() ? std::string("script") : scriptName_;
            errorSink_(where + ":" + std::to_string(monkeyLine_) + ": monkey seed " +
                       std::to_string(monkey_->seed()) + ", event " +
                       std::to_string(monkey_->madeThisSeed()) + " (" +
                       std::to_string(monkey_->made()) + " in the run): rule " + broken->rule +
                       " broken: " + broken->reason);
            errorSink_("before: " + lastRuleState_);
            errorSink_("after: " + host_->ruleStateJson());
            exitStatus_ = 1;
            steps_.clear();
            closing_ = true;
            return false;
        }
    }
    if (!monkey_->done())
        lastRuleState_ = host_->ruleStateJson();
    return true;
}

// The state line with the monkey's figures as its last field.
std::string HeadlessBackend::withMonkey(std::string state) const {
    if (!monkey_ || state.size() < 2 || state.back() != '}')
        return state;
    state.pop_back();
    return state + ",\"monkey\":" + monkey_->summaryJson() + "}";
}

void HeadlessBackend::fail(int line, const std::string& reason) {
    std::string where = scriptName_.empty() ? std::string("script") : scriptName_;
    errorSink_(where + ":" + std::to_string(line) + ": " + reason);
    exitStatus_ = 1;
    steps_.clear();
    closing_ = true;
}

void HeadlessBackend::pushPointer(InputEvent::Kind kind, Point p) {
    events_.push_back(InputEvent::pointer(kind, p));
}

// Moves the pointer first when it is elsewhere, as a real mouse does.
void HeadlessBackend::pointerTo(Point p) {
    if (confine_ && !confine_->isEmpty()) {
        p.x = std::clamp(p.x, confine_->left, confine_->right - 1);
        p.y = std::clamp(p.y, confine_->top, confine_->bottom - 1);
    }
    if (!(p == pointer_))
        pushPointer(InputEvent::Kind::MouseMove, p);
    pointer_ = p;
}

void HeadlessBackend::runCommand(const ScriptCommand& c) {
    using K = InputEvent::Kind;
    std::string why;
    switch (c.kind) {
    case Kind::Wait:
        waitTarget_ = clock().now() + milliseconds(c.ms);
        return;
    case Kind::Move:
        pointerTo(c.pos);
        return;
    case Kind::Down:
        pointerTo(c.pos);
        pushPointer(K::MouseDown, pointer_);
        return;
    case Kind::Up:
        pointerTo(c.pos);
        pushPointer(K::MouseUp, pointer_);
        return;
    case Kind::Click:
        pointerTo(c.pos);
        pushPointer(K::MouseDown, pointer_);
        pushPointer(K::MouseUp, pointer_);
        return;
    case Kind::DoubleClick:
        pointerTo(c.pos);
        pushPointer(K::MouseDown, pointer_);
        pushPointer(K::MouseUp, pointer_);
        pushPointer(K::DoubleClick, pointer_);
        pushPointer(K::MouseUp, pointer_);
        return;
    case Kind::Press: {
        std::optional<Point> p;
        if (!host_)
            why = "nothing to press on";
        else
            p = host_->locate(c.text, why);
        if (!p)
            return fail(c.line, "press " + c.text + ": " + why);
        pointerTo(*p);
        pushPointer(K::MouseDown, pointer_);
        pushPointer(K::MouseUp, pointer_);
        return;
    }
    case Kind::Key: {
        // A key types the character it stands for, as a keyboard does, unless
        // Alt or Ctrl is held with it.
        char32_t ch = c.ch;
        if (!ch &&
            (c.key == 0x0D || c.key == 0x1B || c.key == 0x09 || c.key == 0x08 || c.key == 0x20))
            ch = c.key;
        if (c.modifiers & (kModifierAlt | kModifierControl))
            ch = 0;
        if (c.key)
            events_.push_back(InputEvent::keyEvent(K::KeyDown, c.key, c.modifiers));
        if (ch)
            events_.push_back(InputEvent::character(ch));
        if (c.key)
            events_.push_back(InputEvent::keyEvent(K::KeyUp, c.key, c.modifiers));
        return;
    }
    case Kind::Type: {
        size_t pos = 0;
        while (pos < c.text.size())
            events_.push_back(InputEvent::character(nextUtf8(c.text, pos)));
        return;
    }
    case Kind::Screenshot:
        if (!host_ || !host_->screenshot(c.text, why))
            fail(c.line, "screenshot " + c.text + ": " + (host_ ? why : "no screen"));
        return;
    case Kind::State:
        if (host_)
            outputSink_(withMonkey(host_->stateJson()));
        return;
    case Kind::ExpectScreen:
        if (!host_ || !host_->isScreen(c.text, why))
            fail(c.line, "expect-screen " + c.text + ": " + (host_ ? why : "no screen"));
        return;
    case Kind::Home:
        if (host_)
            host_->home();
        return;
    case Kind::Monkey:
        monkeyLine_ = c.line;
        if (monkey_)
            monkey_->extend(c.count, static_cast<uint32_t>(c.seed), c.names);
        else
            monkey_ = std::make_unique<Monkey>(c.count, static_cast<uint32_t>(c.seed), c.names);
        steps_.emplace_front(MonkeyTurn{});
        return;
    case Kind::Quit:
        steps_.clear();
        if (host_)
            host_->quit();
        else
            closing_ = true;
        return;
    }
}

} // namespace platform
