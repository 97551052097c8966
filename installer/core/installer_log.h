#pragma once
// The installer's optional log. Logging happens only when the launcher has left
// "VTInstallerLauncher.log" in the temporary folder; every line carries a time prefix.

#include "installer/core/system.h"

#include <array>
#include <string>

namespace installer {

class InstallerLog {
public:
    explicit InstallerLog(System& system) : system_(system) {}

    // printf-style; a message longer than 63 characters is cut short.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    bool enabled() const { return enabled_; }
    // The log file, once the first message has opened it.
    const std::string& path() const { return path_; }

private:
    bool open();

    System& system_;
    bool enabled_ = true;
    std::string path_;
    // Messages are formatted into these in turn.
    std::array<std::array<char, 64>, 10> buffers_{};
    std::size_t next_ = 0;
};

// "C:\Temp" + "x" -> "C:\Temp\x", without doubling a separator already there.
std::string joinWindowsPath(const std::string& folder, const std::string& name);

} // namespace installer
