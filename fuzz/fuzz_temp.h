#pragma once
// Where a fuzz target puts the file it hands to a reader that only reads
// files: memory-backed /dev/shm when there is one, since a disk file (and the
// settings writer's fsync) would cost more than the parse itself.

#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzzsupport {

// A path unique to this process: STEM_PID followed by SUFFIX.
inline std::string tempPath(const std::string& stem, const std::string& suffix = "") {
    std::string folder = "/tmp";
    if (::access("/dev/shm", W_OK) == 0)
        folder = "/dev/shm";
    return folder + "/" + stem + "_" + std::to_string(::getpid()) + suffix;
}

// Replaces the file at `path` with `bytes`; a failed write leaves the reader
// an empty or missing file, which it must take as well.
inline void writeFile(const std::string& path, std::string_view bytes) {
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

} // namespace fuzzsupport
