#pragma once
// Files that are not in a folder on disk: the files of a disc image. An image
// is mounted at its own path, so that "/home/me/disc.iso/VIDEO/A.AVI" names a
// file inside "/home/me/disc.iso"; no such path can exist on disk (a regular
// file holds no entries), so the two never meet. The file layer (files.h)
// serves every call on such a path from the image, and the rest of the
// program keeps using paths. What reads images registers itself here, so
// that this room needs no image library.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SourceEntry {
    std::string path; // '/'-separated from the source's root, as the source spells it
    bool isDirectory = false;
    uint64_t size = 0;
    uint64_t locator = 0; // the source's own handle on the entry's bytes
};

// A read-only tree of files. Lookups are without regard to ASCII case and
// take either separator. Calls may come from any thread.
class FileSource {
public:
    virtual ~FileSource() = default;
    // "" is the root.
    virtual std::optional<SourceEntry> find(std::string_view relative) = 0;
    // The entries of a directory, names only, in the source's order.
    virtual std::optional<std::vector<SourceEntry>> list(const SourceEntry& dir) = 0;
    // Up to `length` bytes from `offset`; fewer at the end; nullopt on a read error.
    virtual std::optional<size_t> read(const SourceEntry& file, uint64_t offset, void* out,
                                       size_t length) = 0;
    // What the last failed call met, naming the image.
    virtual std::string lastError() const = 0;
};

// Opens the image at a real path; nullptr with `error` set when it is none.
using SourceOpener =
    std::function<std::shared_ptr<FileSource>(const std::string& file, std::string* error)>;
void setSourceOpener(SourceOpener opener);

// Mounts the image at `file` (any spelling the file layer resolves) and
// returns the folder to read it under: its real, absolute path with a
// trailing separator. nullopt, with `error` naming the file, when it is no
// image that can be read. Paths under an image file mount it on first use as
// well; this call is for those who want the reason when it fails.
std::optional<std::string> mountImage(std::string_view file, std::string* error = nullptr);

// Whether `path` names a mounted image's folder or something inside one.
bool isInsideImage(std::string_view path);

// Whether a file's name is one that disc images carry (.iso, .cue, .nrg,
// .img, .bin): only such files are opened as images on their own.
bool hasImageName(std::string_view name);

namespace detail {

// A path split at an image: the image's mount and the rest inside it.
struct ImagePath {
    std::string root; // the image file's real path, no trailing separator
    std::shared_ptr<FileSource> source;
    std::string inside;     // '/'-separated, may be empty
    int64_t modifiedNs = 0; // the image file's
};
// For the file layer: the image a native path leads into. A path whose
// leading part is a regular file with an image's name mounts it; with
// `mountedOnly`, only images already mounted are looked for (no file is
// asked about but theirs).
std::optional<ImagePath> splitAtImage(const std::string& native, bool mountedOnly = false);
void dropMounts();

} // namespace detail

} // namespace platform
