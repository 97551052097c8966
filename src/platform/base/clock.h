#pragma once
// One source of time for timers and media. The real clock is monotonic; the
// virtual clock moves only when told, so that scripted runs and tests are
// deterministic.

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    using Duration = std::chrono::microseconds;

    virtual ~Clock() = default;
    // Time since an arbitrary fixed start; never goes back.
    virtual Duration now() const = 0;

    int64_t nowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now()).count();
    }
};

class SteadyClock final : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    Duration now() const override {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
public:
    Duration now() const override { return now_; }
    // Moves forward; a step back is ignored, as time never runs backwards.
    void advance(Duration d) {
        if (d.count() > 0)
            now_ += d;
    }
    void advanceTo(Duration t) {
        if (t > now_)
            now_ = t;
    }

private:
    Duration now_{0};
};

} // namespace platform
