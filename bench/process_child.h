#pragma once
// A program run by a whole-process benchmark: started with a pipe on its
// standard output, read line by line with a time limit, and asked how much
// processor time and resident memory it has used so far.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace bench {

class Child {
public:
    // Starts `argv[0]` with `argv` and the extra environment; standard error
    // goes to `errorFile` (or is dropped).
    static std::optional<Child> start(const std::vector<std::string>& argv,
                                      const std::vector<std::pair<std::string, std::string>>& env,
                                      const std::string& errorFile = {});
    Child(Child&& other) noexcept;
    Child& operator=(Child&&) = delete;
    ~Child();

    // The next line that contains `needle`; none when the program ends or
    // the time runs out first.
    std::optional<std::string> lineWith(const std::string& needle, std::chrono::milliseconds limit);
    // Processor time (user and system) so far, in seconds; -1 once gone.
    double cpuSeconds() const;
    // "VmRSS" or "VmHWM" of /proc/PID/status in kB; -1 once gone.
    long memoryKb(const char* field) const;
    // Waits up to `limit` for the program to end, then ends it (SIGTERM,
    // then SIGKILL); its exit status, or -1 when it had to be ended.
    int finish(std::chrono::milliseconds limit);
    pid_t pid() const { return pid_; }

private:
    Child(pid_t pid, int out) : pid_(pid), out_(out) {}
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool reaped_ = false;
    int status_ = -1;
};

// A private X server for SDL runs: started once, ended at exit. Empty when
// Xvfb is missing.
std::string xvfbDisplay();

} // namespace bench
