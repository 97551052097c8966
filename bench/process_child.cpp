#include "process_child.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {

using namespace std::chrono;

std::optional<Child> Child::start(const std::vector<std::string>& argv,
                                  const std::vector<std::pair<std::string, std::string>>& env,
                                  const std::string& errorFile) {
    int fds[2];
    if (argv.empty() || pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        dup2(fds[1], 1);
        int err = open(errorFile.empty() ? "/dev/null" : errorFile.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0)
            dup2(err, 2);
        execv(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    return Child(pid, fds[0]);
}

Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), out_(std::exchange(other.out_, -1)),
      buffer_(std::move(other.buffer_)), reaped_(other.reaped_), status_(other.status_) {}

Child::~Child() {
    if (pid_ > 0 && !reaped_)
        finish(milliseconds(0));
    if (out_ >= 0)
        close(out_);
}

std::optional<std::string> Child::lineWith(const std::string& needle, milliseconds limit) {
    auto end = steady_clock::now() + limit;
    for (;;) {
        for (size_t nl; (nl = buffer_.find('\n')) != std::string::npos;) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            if (line.find(needle) != std::string::npos)
                return line;
        }
        auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0 || out_ < 0)
            return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        int r = poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return std::nullopt;
        char chunk[4096];
        ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0)
            return std::nullopt;
        buffer_.append(chunk, size_t(n));
    }
}

double Child::cpuSeconds() const {
    // schedstat counts in nanoseconds; stat only in clock ticks.
    std::ifstream sched("/proc/" + std::to_string(pid_) + "/schedstat");
    unsigned long long ns = 0;
    if (sched >> ns)
        return double(ns) / 1e9;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    // Fields after the name: state is 3, utime 14, stime 15.
    const char* p = text.c_str() + close + 2;
    unsigned long long utime = 0, stime = 0;
    for (int field = 3; field < 14; ++field)
        p = std::strchr(p, ' ') ? std::strchr(p, ' ') + 1 : p;
    if (std::sscanf(p, "%llu %llu", &utime, &stime) != 2)
        return -1;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long Child::memoryKb(const char* field) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0 && line.size() > std::strlen(field) + 1)
            return std::atol(line.c_str() + std::strlen(field) + 1);
    return -1;
}

int Child::finish(milliseconds limit) {
    if (reaped_ || pid_ <= 0)
        return status_;
    auto end = steady_clock::now() + limit;
    int signals = 0;
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            reaped_ = true;
            if (signals == 0 && WIFEXITED(status))
                status_ = WEXITSTATUS(status);
            return status_;
        }
        if (steady_clock::now() >= end) {
            kill(pid_, signals == 0 ? SIGTERM : SIGKILL);
            ++signals;
            end = steady_clock::now() + seconds(3);
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
}

namespace {

struct Xvfb {
    pid_t pid = -1;
    std::string display;
    ~Xvfb() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace

std::string xvfbDisplay() {
    static Xvfb server;
    if (server.pid > 0 || access("/usr/bin/Xvfb", X_OK) != 0)
        return server.display;
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        std::string fd = std::to_string(fds[1]);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return {};
    }
    server.pid = pid;
    std::string number;
    char c;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (!number.empty())
        server.display = ":" + number;
    return server.display;
}

} // namespace bench
