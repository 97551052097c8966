#pragma once
// A disc image read in place: an ISO 9660 image (.iso, as dd makes it), a
// BIN/CUE pair with a MODE1/2048 or MODE1/2352 first track, or a Nero .nrg.
// Names are the Joliet or Rock Ridge names when the image has them (Joliet
// first), else the ISO 9660 names without their ";1" version and without a
// trailing '.'. Paths are looked up without regard to case, with either
// separator. File bytes are read on demand, a range at a time; the image is
// never loaded whole.
//
// A broken image is refused, file by file where it can be: a truncated image,
// an extent past the end, a directory larger than the image, a directory that
// loops back to one of its parents, a CUE sheet that lies about its file, or
// a file that is no disc image at all. Every message names the image and says
// what is wrong with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ImageEntry {
    std::string name; // as the image gives it
    bool isDirectory = false;
    uint64_t size = 0;   // bytes
    uint32_t sector = 0; // first sector of its extent
};

class DiscImage {
public:
    enum class Format { Iso, BinCue, Nrg };

    // The image at `path`; nullptr with `error` set when it cannot be read.
    static std::unique_ptr<DiscImage> open(const std::string& path, std::string* error);
    ~DiscImage();
    DiscImage(const DiscImage&) = delete;
    DiscImage& operator=(const DiscImage&) = delete;

    const std::string& path() const { return path_; }
    Format format() const { return format_; }
    // "Joliet", "Rock Ridge" or "ISO 9660": where the names come from.
    std::string nameSource() const;
    // The bytes of the data track the image holds.
    uint64_t dataBytes() const { return dataBytes_; }

    // A directory's entries ("" or "/" is the root), "." and ".." left out,
    // in the order the image gives them.
    std::optional<std::vector<ImageEntry>> list(std::string_view dir, std::string* error);
    // A file or directory; nullopt when it is missing or cannot be read.
    // `shown`, when given, gets its path as the image names it ("" the root).
    std::optional<ImageEntry> stat(std::string_view path, std::string* error,
                                   std::string* shown = nullptr);
    // Up to `length` bytes of `file` from `offset` into `out`; fewer at the
    // file's end. nullopt (with `error`) when the sectors cannot be read.
    std::optional<size_t> read(const ImageEntry& file, uint64_t offset, void* out, size_t length,
                               std::string* error);
    // Every entry below the root, parents before children, with its path
    // ("DIR/FILE"). `visit` returns false to stop. A directory that cannot be
    // read, loops back to one that holds it or repeats another's sectors is
    // passed to `problem` (when given) and left out, and the walk goes on;
    // more entries than the image could hold stops it. False, with the first
    // message in `error`, when anything was left out.
    bool walk(const std::function<bool(const std::string& path, const ImageEntry&)>& visit,
              std::string* error,
              const std::function<void(const std::string& message)>& problem = nullptr);

private:
    struct Impl;
    struct Listing;
    DiscImage(std::string path, Format format);
    const Listing* listing(const std::string& rawDir, const ImageEntry& dir, std::string* error);
    std::optional<std::pair<std::string, ImageEntry>>
    resolve(std::string_view path, std::string* error, std::string* shown = nullptr);
    bool fail(std::string* error, const std::string& what) const;
    bool checkRecords(const std::string& rawDir, const ImageEntry& dir, std::string* error);
    bool readSectors(uint32_t lsn, uint32_t count, unsigned char* out, std::string* error);

    std::string path_;
    Format format_;
    uint64_t dataBytes_ = 0;
    std::unique_ptr<Impl> impl_;
    std::recursive_mutex mutex_;
};

} // namespace platform
