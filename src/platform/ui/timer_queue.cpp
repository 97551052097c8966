#include "platform/ui/timer_queue.h"

#include <algorithm>

namespace platform {

std::vector<TimerQueue::Timer>::iterator TimerQueue::find(uint64_t window, uint32_t id) {
    return std::find_if(timers_.begin(), timers_.end(),
                        [&](const Timer& t) { return t.window == window && t.id == id; });
}

void TimerQueue::set(uint64_t window, uint32_t id, int periodMs, Duration now) {
    Duration period = std::chrono::milliseconds(std::max(periodMs, 1));
    auto it = find(window, id);
    if (it == timers_.end())
        it = timers_.insert(timers_.end(), Timer{window, id, {}, {}, 0});
    it->period = period;
    it->due = now + period;
    it->order = nextOrder_++;
}

bool TimerQueue::kill(uint64_t window, uint32_t id) {
    auto it = find(window, id);
    if (it == timers_.end())
        return false;
    timers_.erase(it);
    return true;
}

void TimerQueue::killAll(uint64_t window) {
    std::erase_if(timers_, [window](const Timer& t) { return t.window == window; });
}

bool TimerQueue::has(uint64_t window, uint32_t id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.window == window && t.id == id; });
}

std::optional<TimerQueue::Duration> TimerQueue::nextDeadline() const {
    std::optional<Duration> next;
    for (const Timer& t : timers_)
        if (!next || t.due < *next)
            next = t.due;
    return next;
}

std::optional<TimerQueue::Timer> TimerQueue::takeDue(Duration now) {
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->due > now)
            continue;
        if (best == timers_.end() || it->due < best->due ||
            (it->due == best->due && it->order < best->order))
            best = it;
    }
    if (best == timers_.end())
        return std::nullopt;
    Timer fired = *best;
    best->due += best->period;
    if (best->due <= now)
        best->due = now + best->period;
    return fired;
}

} // namespace platform
