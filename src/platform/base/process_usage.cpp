#include "platform/base/process_usage.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform {

std::optional<ProcessUsage> readProcessUsage() {
    // statm: total program size, resident pages, resident pages that map files.
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = -1, shared = -1;
    if (!(statm >> size >> resident >> shared) || resident < 0 || shared < 0)
        return std::nullopt;
    long page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return std::nullopt;
    ProcessUsage usage;
    usage.residentKiB = resident * (page / 1024);
    usage.fileKiB = shared * (page / 1024);
    std::error_code ec;
    std::filesystem::directory_iterator it("/proc/self/fd", ec), end;
    if (ec)
        return std::nullopt;
    for (; it != end; it.increment(ec)) {
        if (ec)
            return std::nullopt;
        ++usage.openFiles;
    }
    // Less the one the listing itself holds open.
    usage.openFiles = usage.openFiles > 0 ? usage.openFiles - 1 : 0;
    return usage;
}

} // namespace platform
