#pragma once
// Sleeping until a file descriptor has something to say or a timeout passes:
// the one place where a real-time backend blocks. Also turns SIGINT and SIGTERM
// into a readable descriptor, so that a signal ends the wait like any event.

#include <chrono>
#include <optional>
#include <vector>

namespace platform {

class FdWaiter {
public:
    FdWaiter();
    ~FdWaiter();
    FdWaiter(const FdWaiter&) = delete;
    FdWaiter& operator=(const FdWaiter&) = delete;

    // Descriptors to watch, with the poll events that wake the wait.
    void watch(int fd, short events);
    void unwatch(int fd);

    // Routes SIGINT and SIGTERM to this waiter (the process's signal mask is
    // changed, so do it once, from the main thread).
    bool catchTerminationSignals();
    // True once a termination signal arrived (and clears it).
    bool takeTerminationRequest();

    // Sleeps until a watched descriptor is ready or `timeout` passes (none:
    // forever). Returns the ready descriptors.
    std::vector<int> wait(std::optional<std::chrono::milliseconds> timeout);

private:
    struct Watch {
        int fd;
        short events;
    };
    std::vector<Watch> watches_;
    int signalFd_ = -1;
    bool terminationRequested_ = false;
};

} // namespace platform
