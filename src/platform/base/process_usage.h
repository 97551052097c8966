#pragma once
// What the running program holds: its resident memory and its open files, for
// the automation's state line (a long run checks that neither grows).

#include <cstdint>
#include <optional>

namespace platform {

struct ProcessUsage {
    int64_t residentKiB = 0;
    // The part of it that maps files (the program's and its libraries' code,
    // fonts): it grows as new code runs, and the system may drop it at will.
    int64_t fileKiB = 0;
    int openFiles = 0;
};

// From /proc/self; nullopt where the system has none.
std::optional<ProcessUsage> readProcessUsage();

} // namespace platform
