#pragma once
// The file layer. Content names were matched without regard to case on the
// system the title was made for, so every lookup here falls back to a
// case-insensitive search, component by component, when a path does not exist
// as spelled. Either separator is accepted.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The attribute bits the title tests, with their traditional values.
enum FileAttribute : uint32_t {
    kFileReadOnly = 0x01,
    kFileHidden = 0x02,
    kFileDirectory = 0x10,
    kFileNormal = 0x80, // set alone when no other bit applies
};

// The path as it exists on disk, found without regard to ASCII case where the
// spelling given does not exist; nullopt when nothing matches. Directory
// listings are cached and re-read when a directory changes.
std::optional<std::string> resolvePath(std::string_view path);

// Forgets every cached listing (for example when a volume came or went).
void dropPathCache();

bool fileExists(std::string_view path); // a file or a folder
bool isDirectory(std::string_view path);
std::optional<uint64_t> fileSize(std::string_view path);
std::optional<uint32_t> fileAttributes(std::string_view path);

// The whole file, or nullopt when it is missing, unreadable or larger than
// maxBytes (a guard against reading a device or a runaway file).
inline constexpr uint64_t kDefaultReadLimit = uint64_t(1) << 30;
std::optional<std::string> readFile(std::string_view path, uint64_t maxBytes = kDefaultReadLimit);

// A file opened for reads at any offset, in a folder or on a disc image:
// what reads a file a part at a time (a video, a sound) goes through this.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    const std::string& path() const { return path_; } // as resolvePath gives it
    uint64_t size() const { return size_; }           // when it was opened
    // Up to `length` bytes from `offset`; fewer at the end; nullopt on a read error.
    virtual std::optional<size_t> readAt(uint64_t offset, void* out, size_t length) = 0;

protected:
    ReadableFile(std::string path, uint64_t size) : path_(std::move(path)), size_(size) {}

private:
    std::string path_;
    uint64_t size_;
};
// The regular file at `path`; nullptr when there is none or it cannot be opened.
std::unique_ptr<ReadableFile> openFile(std::string_view path);

// Replaces (or creates) a file so that readers see the old or the new content,
// never a part: the data goes to a temporary file in the same folder, which is
// flushed and renamed into place. An existing file keeps its permissions and
// its spelling on disk; a symbolic link stays, and the file it leads to is
// replaced. On failure the old file is untouched and `error`, when
// given, says why.
bool writeFileAtomically(std::string_view path, std::string_view data,
                         std::string* error = nullptr);

// Creates a folder and its missing parents.
bool makeFolders(std::string_view path);

struct DirEntry {
    std::string name;
    bool isDirectory = false;
    bool isImage = false; // a disc image file, which opens as a folder (file_source.h)
};
// The entries of a folder, "." and ".." left out, sorted by name. A disc
// image file lists as the folder of its files.
std::vector<DirEntry> listDirectory(std::string_view path);

} // namespace platform
