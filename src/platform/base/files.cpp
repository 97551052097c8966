#include "platform/base/files.h"

#include "platform/base/decoded_cache.h"
#include "platform/base/file_source.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

struct Listing {
    bool loaded = false;
    timespec mtime{};
    std::vector<std::string> names; // sorted, so that ties resolve the same way every time
};

std::mutex cacheMutex;
std::map<std::string, Listing> listingCache;

bool statPath(const std::string& path, struct stat& st) {
    return ::stat(path.c_str(), &st) == 0;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::vector<std::string> readNames(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return names;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// The entry of `dir` that equals `name` without regard to case, if any.
std::optional<std::string> findInFolder(const std::string& dir, std::string_view name) {
    struct stat st {};
    if (!statPath(dir.empty() ? "." : dir, st) || !S_ISDIR(st.st_mode))
        return std::nullopt;
    std::lock_guard lock(cacheMutex);
    Listing& listing = listingCache[dir];
    bool fresh = !listing.loaded || !sameTime(listing.mtime, st.st_mtim);
    for (int pass = 0; pass < 2; ++pass) {
        if (fresh) {
            listing.loaded = true;
            listing.names = readNames(dir);
            listing.mtime = st.st_mtim;
        }
        for (const std::string& entry : listing.names)
            if (iequals(entry, name))
                return entry;
        // A miss on a cached listing reads the folder again: a timestamp can
        // stay the same across a change made within its resolution.
        if (fresh)
            break;
        fresh = true;
    }
    return std::nullopt;
}

} // namespace

namespace {

// Where a path leads: a file or folder on disk, or an entry of a disc image.
struct Located {
    std::string path;
    std::shared_ptr<FileSource> source; // null: on disk
    SourceEntry entry;
    int64_t modifiedNs = 0; // the image file's
};

std::optional<Located> inImage(detail::ImagePath at, bool trailing) {
    auto entry = at.source->find(at.inside);
    if (!entry)
        return std::nullopt;
    std::string path = at.root + "/" + entry->path;
    if (trailing && entry->isDirectory && path.back() != '/')
        path += '/';
    return Located{std::move(path), std::move(at.source), std::move(*entry), at.modifiedNs};
}

std::optional<Located> locate(std::string_view path) {
    std::string native = toNativeSeparators(path);
    if (native.empty())
        return std::nullopt;
    struct stat st {};
    if (statPath(native, st))
        return Located{native, nullptr, {}, 0};
    bool trailing = native.back() == '/';
    // Under an image already mounted; else the walk below meets the image
    // file as a component that is a regular file.
    if (auto at = detail::splitAtImage(native, true))
        return inImage(std::move(*at), trailing);

    std::string current = native.front() == '/' ? "/" : "";
    size_t pos = 0;
    while (pos < native.size()) {
        size_t end = native.find('/', pos);
        if (end == std::string::npos)
            end = native.size();
        std::string_view part = std::string_view(native).substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".")
            continue;
        std::string candidate = current + std::string(part);
        bool known = false; // st describes `current`
        if (part == ".." || (known = statPath(candidate, st))) {
            current = candidate;
        } else {
            auto found = findInFolder(current, part);
            if (!found)
                return std::nullopt;
            current += *found;
        }
        // A file with more of the path after it can only be a disc image.
        if (end < native.size() && (known || statPath(current, st)) && S_ISREG(st.st_mode)) {
            auto at = detail::splitAtImage(current + native.substr(end));
            return at ? inImage(std::move(*at), trailing) : std::nullopt;
        }
        if (end < native.size())
            current += '/';
    }
    if (trailing && (current.empty() || current.back() != '/'))
        current += '/';
    if (current.empty())
        return std::nullopt;
    return Located{current, nullptr, {}, 0};
}

// An image file seen as the folder of its files.
bool opensAsImage(const std::string& real, const struct stat& st) {
    return S_ISREG(st.st_mode) && hasImageName(real) && mountImage(real).has_value();
}

} // namespace

std::optional<std::string> resolvePath(std::string_view path) {
    auto at = locate(path);
    if (!at)
        return std::nullopt;
    return std::move(at->path);
}

void dropPathCache() {
    std::lock_guard lock(cacheMutex);
    listingCache.clear();
}

bool fileExists(std::string_view path) {
    return resolvePath(path).has_value();
}

bool isDirectory(std::string_view path) {
    auto at = locate(path);
    if (!at)
        return false;
    if (at->source)
        return at->entry.isDirectory;
    struct stat st {};
    return statPath(at->path, st) && (S_ISDIR(st.st_mode) || opensAsImage(at->path, st));
}

std::optional<uint64_t> fileSize(std::string_view path) {
    auto at = locate(path);
    if (at && at->source)
        return at->entry.isDirectory ? std::nullopt : std::optional<uint64_t>(at->entry.size);
    struct stat st {};
    if (!at || !statPath(at->path, st) || S_ISDIR(st.st_mode))
        return std::nullopt;
    return uint64_t(st.st_size);
}

std::optional<uint32_t> fileAttributes(std::string_view path) {
    auto at = locate(path);
    if (at && at->source)
        return uint32_t(kFileReadOnly | (at->entry.isDirectory ? uint32_t(kFileDirectory) : 0u));
    std::optional<std::string> real;
    if (at)
        real = std::move(at->path);
    struct stat st {};
    if (!real || !statPath(*real, st))
        return std::nullopt;
    uint32_t attrs = 0;
    if (S_ISDIR(st.st_mode))
        attrs |= kFileDirectory;
    if (::access(real->c_str(), W_OK) != 0)
        attrs |= kFileReadOnly;
    std::string name = fileNameOf(real->back() == '/' ? real->substr(0, real->size() - 1) : *real);
    if (name.size() > 1 && name[0] == '.' && name != "..")
        attrs |= kFileHidden;
    return attrs ? attrs : uint32_t(kFileNormal);
}

std::optional<FileStamp> fileStamp(std::string_view path) {
    auto at = locate(path);
    if (at && at->source) {
        if (at->entry.isDirectory)
            return std::nullopt;
        return FileStamp{std::move(at->path), at->entry.size, at->modifiedNs};
    }
    std::optional<std::string> real;
    if (at)
        real = std::move(at->path);
    if (!real)
        return std::nullopt;
    struct stat st {};
    if (::stat(real->c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{std::move(*real), uint64_t(st.st_size),
                     int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::optional<std::string> readFile(std::string_view path, uint64_t maxBytes) {
    auto at = locate(path);
    if (at && at->source) {
        if (at->entry.isDirectory || at->entry.size > maxBytes)
            return std::nullopt;
        std::string data(size_t(at->entry.size), '\0');
        auto got = at->source->read(at->entry, 0, data.data(), data.size());
        if (!got) {
            logLine("content", at->source->lastError());
            return std::nullopt;
        }
        data.resize(*got);
        return data;
    }
    std::optional<std::string> real;
    if (at)
        real = std::move(at->path);
    if (!real)
        return std::nullopt;
    int fd = ::open(real->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    data.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(fd);
    data.resize(got); // a file that shrank while read yields what was there
    return data;
}

bool makeFolders(std::string_view path) {
    std::string p = toNativeSeparators(path);
    if (p.empty())
        return false;
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string prefix = p.substr(0, i);
            if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
                return false;
        }
    }
    return isDirectory(p);
}

namespace {

// The file a chain of symbolic links ends at, the last one possibly not yet
// there: replacing the link itself would cut it from the file it names.
// Empty when the chain loops or runs too long.
std::string followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string to(size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n <= 0 || size_t(n) >= to.size())
            return {};
        to.resize(size_t(n));
        if (to[0] != '/') {
            size_t cut = path.rfind('/');
            to = (cut == std::string::npos ? std::string() : path.substr(0, cut + 1)) + to;
        }
        path = to;
    }
    return {};
}

} // namespace

bool writeFileAtomically(std::string_view path, std::string_view data, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    std::string target;
    if (auto existing = resolvePath(path)) {
        target = *existing;
    } else {
        PathParts parts = splitPath(toNativeSeparators(path));
        std::string folder = parts.folder;
        if (!folder.empty()) {
            auto realFolder = resolvePath(folder);
            if (!realFolder)
                return fail("folder " + folder + " does not exist");
            folder = withTrailingSeparator(*realFolder);
        }
        target = folder + parts.name + parts.extension;
    }
    if (target.empty() || target.back() == '/')
        return fail("not a file name");
    if (detail::splitAtImage(target))
        return fail("cannot write " + target + ": a disc image is read-only");
    std::string linked = followLinks(target);
    if (linked.empty())
        return fail(target + " is a symbolic link that leads nowhere");
    target = linked;

    struct stat old {};
    bool hadOld = statPath(target, old);
    if (hadOld && !S_ISREG(old.st_mode))
        return fail(target + " is not a regular file");

    size_t cut = target.rfind('/');
    std::string folder = cut == std::string::npos ? "" : target.substr(0, cut + 1);
    std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
    std::string temp = folder + "." + name + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(std::string("cannot create a file in ") + (folder.empty() ? "." : folder) +
                    ": " + systemErrorText(errno));

    mode_t mode;
    if (hadOld) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0;
    size_t done = 0;
    while (ok && done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += size_t(n);
    }
    std::string why = ok ? "" : systemErrorText(errno);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = systemErrorText(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = systemErrorText(errno);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = systemErrorText(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail("cannot write " + target + ": " + why);
    }
    return true;
}

std::vector<DirEntry> listDirectory(std::string_view path) {
    std::vector<DirEntry> out;
    auto at = locate(path);
    if (!at)
        return out;
    struct stat st {};
    if (!at->source && statPath(at->path, st) && S_ISREG(st.st_mode)) {
        // An image file lists as the folder of its files.
        if (!hasImageName(at->path))
            return out;
        at = locate(at->path + "/");
        if (!at)
            return out;
    }
    if (at->source) {
        if (!at->entry.isDirectory)
            return out;
        auto entries = at->source->list(at->entry);
        if (!entries)
            return out;
        for (SourceEntry& e : *entries)
            out.push_back({fileNameOf(e.path), e.isDirectory, false});
        std::sort(out.begin(), out.end(),
                  [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
        return out;
    }
    std::string folder = withTrailingSeparator(at->path);
    for (std::string& name : readNames(folder)) {
        bool dir = statPath(folder + name, st) && S_ISDIR(st.st_mode);
        bool image = !dir && S_ISREG(st.st_mode) && hasImageName(name);
        out.push_back({std::move(name), dir, image});
    }
    return out;
}

namespace {

class FolderFile final : public ReadableFile {
public:
    FolderFile(std::string path, int fd, uint64_t size)
        : ReadableFile(std::move(path), size), fd_(fd) {}
    ~FolderFile() override { ::close(fd_); }
    std::optional<size_t> readAt(uint64_t offset, void* out, size_t length) override {
        size_t got = 0;
        while (got < length) {
            ssize_t n =
                ::pread(fd_, static_cast<char*>(out) + got, length - got, off_t(offset + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            got += size_t(n);
        }
        return got;
    }

private:
    int fd_;
};

class ImageFile final : public ReadableFile {
public:
    ImageFile(Located at)
        : ReadableFile(std::move(at.path), at.entry.size), source_(std::move(at.source)),
          entry_(std::move(at.entry)) {}
    std::optional<size_t> readAt(uint64_t offset, void* out, size_t length) override {
        auto got = source_->read(entry_, offset, out, length);
        if (!got)
            logLine("content", source_->lastError());
        return got;
    }

private:
    std::shared_ptr<FileSource> source_; // keeps the image open while the file is
    SourceEntry entry_;
};

} // namespace

std::unique_ptr<ReadableFile> openFile(std::string_view path) {
    auto at = locate(path);
    if (!at)
        return nullptr;
    if (at->source) {
        if (at->entry.isDirectory)
            return nullptr;
        return std::make_unique<ImageFile>(std::move(*at));
    }
    int fd = ::open(at->path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FolderFile>(std::move(at->path), fd, uint64_t(st.st_size));
}

} // namespace platform
