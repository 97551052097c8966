#pragma once
// The system's table of mounted file systems (/proc/self/mountinfo), read and
// watched: the kernel marks the file ready for POLLPRI when a mount comes or
// goes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MountEntry {
    std::string mountPoint;
    std::string fsType;
    std::string source;
};

// Entries in mount order; malformed lines are skipped.
std::vector<MountEntry> parseMountInfo(std::string_view text);

// Kernel and system file systems that hold no user volume (proc, sysfs,
// tmpfs, cgroups, snaps ...), and anything under /proc, /sys or /dev.
bool isPseudoMount(const MountEntry& e);

class MountTable {
public:
    explicit MountTable(std::string path = "/proc/self/mountinfo");
    ~MountTable();
    MountTable(const MountTable&) = delete;
    MountTable& operator=(const MountTable&) = delete;

    // The descriptor to poll for POLLPRI, or -1 when the table can't be opened.
    int fd() const { return fd_; }
    // The present table; nullopt when it can't be read.
    std::optional<std::vector<MountEntry>> read();

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace platform
