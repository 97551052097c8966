#pragma once
// Window timers: by window and identifier, each with a period. Setting a
// timer again replaces it; they fire in deadline order (ties in the order they
// were set), and a late timer fires once and skips what it missed, as a
// coalesced timer message does.

#include "platform/base/clock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class TimerQueue {
public:
    using Duration = Clock::Duration;

    struct Timer {
        uint64_t window = 0;
        uint32_t id = 0;
        Duration period{};
        Duration due{};
        uint64_t order = 0;
    };

    // Periods below 1 ms count as 1 ms.
    void set(uint64_t window, uint32_t id, int periodMs, Duration now);
    bool kill(uint64_t window, uint32_t id);
    void killAll(uint64_t window);
    bool has(uint64_t window, uint32_t id) const;

    std::optional<Duration> nextDeadline() const;
    // The earliest timer due at `now`, rescheduled for its next period; the
    // caller delivers it.
    std::optional<Timer> takeDue(Duration now);

    size_t size() const { return timers_.size(); }

private:
    std::vector<Timer>::iterator find(uint64_t window, uint32_t id);
    std::vector<Timer> timers_;
    uint64_t nextOrder_ = 0;
};

} // namespace platform
