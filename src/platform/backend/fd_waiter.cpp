#include "platform/backend/fd_waiter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace platform {

FdWaiter::FdWaiter() = default;

FdWaiter::~FdWaiter() {
    if (signalFd_ >= 0)
        close(signalFd_);
}

void FdWaiter::watch(int fd, short events) {
    unwatch(fd);
    if (fd >= 0)
        watches_.push_back({fd, events});
}

void FdWaiter::unwatch(int fd) {
    std::erase_if(watches_, [fd](const Watch& w) { return w.fd == fd; });
}

bool FdWaiter::catchTerminationSignals() {
    if (signalFd_ >= 0)
        return true;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0)
        return false;
    signalFd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    return signalFd_ >= 0;
}

bool FdWaiter::takeTerminationRequest() {
    bool r = terminationRequested_;
    terminationRequested_ = false;
    return r;
}

std::vector<int> FdWaiter::wait(std::optional<std::chrono::milliseconds> timeout) {
    std::vector<pollfd> fds;
    for (const Watch& w : watches_)
        fds.push_back({w.fd, w.events, 0});
    if (signalFd_ >= 0)
        fds.push_back({signalFd_, POLLIN, 0});
    int ms = -1;
    if (timeout)
        ms = int(std::clamp<long long>(timeout->count(), 0, INT_MAX));
    std::vector<int> ready;
    int n = poll(fds.data(), fds.size(), ms);
    if (n <= 0)
        return ready; // timeout, or a signal we do not route: the caller looks again
    for (const pollfd& p : fds) {
        if (p.revents == 0)
            continue;
        if (p.fd == signalFd_) {
            signalfd_siginfo info;
            while (read(signalFd_, &info, sizeof info) == ssize_t(sizeof info))
                terminationRequested_ = true;
            continue;
        }
        ready.push_back(p.fd);
    }
    return ready;
}

} // namespace platform
