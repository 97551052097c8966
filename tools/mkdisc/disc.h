#pragma once
// The disc being written: a folder with path.inf at its root, into which
// every content file goes at the place path.inf gives its name, exactly as
// the title will look it up.

#include "shell/content_location.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mkdisc {

class Disc {
public:
    // Writes `pathInf` as the disc's path.inf and loads it for placing files.
    bool Open(const std::string& root, const std::string& pathInf);
    // A content file by its bare name; with `upperCase` the name on disc is in
    // capitals, so the title's case-insensitive lookup is needed to find it.
    bool Put(std::string_view name, std::string_view bytes, bool upperCase = false);
    // A file at a fixed place under the root (backslashes allowed).
    bool PutAt(std::string_view relative, std::string_view bytes);
    // The full path where a content file goes, its folder made, for writers
    // that write files themselves; Count adds the written file to the totals.
    std::string Prepare(std::string_view name);
    void Count(const std::string& path);
    // Where Put places a name, relative to the root, with forward slashes.
    std::string PlaceOf(std::string_view name) const;
    const std::string& Root() const { return root_; }
    uint64_t BytesWritten() const { return bytes_; }
    int FilesWritten() const { return files_; }
    const std::string& Error() const { return error_; }

private:
    std::string root_;
    CContentLocation location_;
    uint64_t bytes_ = 0;
    int files_ = 0;
    std::string error_;
};

} // namespace mkdisc
