#include "platform/base/file_source.h"

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace platform {
namespace {

// What an image file looked like when it was opened: a file replaced or
// rewritten in place is opened again rather than read through stale tables.
struct Look {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t modifiedNs = 0;
    friend bool operator==(const Look&, const Look&) = default;
};

Look lookOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size,
            int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct Mount {
    Look look;
    std::shared_ptr<FileSource> source;
};

struct Refusal {
    Look look;
    std::string error;
};

// Built on first use: an opener may be set from another file's static
// initialisation.
struct Table {
    std::mutex mutex;
    SourceOpener opener;
    std::map<std::string, Mount> mounts; // by real path, a handful at most
    std::map<std::string, Refusal> refusals;
};
Table& table() {
    static Table t;
    return t;
}

std::optional<std::string> realPathOf(const std::string& path) {
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer))
        return std::nullopt;
    return std::string(buffer);
}

// The mount of the regular file at `real`, opened now when it is not yet;
// the mutex is held.
std::shared_ptr<FileSource> mountLocked(const std::string& real, const struct stat& st,
                                        std::string* error) {
    auto& [mutex, opener, mounts, refusals] = table(); // held by the caller
    Look look = lookOf(st);
    if (auto m = mounts.find(real); m != mounts.end()) {
        if (m->second.look == look)
            return m->second.source;
        mounts.erase(m);
    }
    if (auto r = refusals.find(real); r != refusals.end()) {
        if (r->second.look == look) {
            if (error)
                *error = r->second.error;
            return nullptr;
        }
        refusals.erase(r);
    }
    std::string why;
    std::shared_ptr<FileSource> source;
    if (opener)
        source = opener(real, &why);
    else
        why = real + ": disc images cannot be read by this program";
    if (!source) {
        logLine("content", why);
        refusals[real] = {look, why};
        if (error)
            *error = why;
        return nullptr;
    }
    logLine("content", "disc image mounted: " + real);
    mounts[real] = {look, source};
    return source;
}

} // namespace

void setSourceOpener(SourceOpener o) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.opener = std::move(o);
    t.mounts.clear();
    t.refusals.clear();
}

bool hasImageName(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos)
        return false;
    std::string ext = asciiLower(name.substr(dot));
    return ext == ".iso" || ext == ".cue" || ext == ".nrg" || ext == ".img" || ext == ".bin";
}

std::optional<std::string> mountImage(std::string_view file, std::string* error) {
    std::string native = toNativeSeparators(file);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    struct stat st {};
    auto real = realPathOf(native);
    if (!real || ::stat(real->c_str(), &st) != 0) {
        if (error)
            *error = native + ": no such file";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error)
            *error = native + ": not a disc image (a folder or a device)";
        return std::nullopt;
    }
    std::lock_guard lock(table().mutex);
    if (!mountLocked(*real, st, error))
        return std::nullopt;
    return *real + "/";
}

bool isInsideImage(std::string_view path) {
    return detail::splitAtImage(toNativeSeparators(path)).has_value();
}

namespace detail {

std::optional<ImagePath> splitAtImage(const std::string& native, bool mountedOnly) {
    if (native.empty())
        return std::nullopt;
    {
        // A path under a mounted image, spelled as the image's real path.
        Table& t = table();
        std::lock_guard lock(t.mutex);
        for (auto it = t.mounts.begin(); it != t.mounts.end(); ++it) {
            std::string root = it->first; // the entry may go while it is remounted
            if (!native.starts_with(root) ||
                (native.size() > root.size() && native[root.size()] != '/'))
                continue;
            struct stat st {};
            if (::stat(root.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                break; // gone: looked for again below
            auto source = mountLocked(root, st, nullptr);
            if (!source)
                return std::nullopt;
            std::string inside = native.size() > root.size() ? native.substr(root.size() + 1) : "";
            return ImagePath{root, std::move(source), std::move(inside), lookOf(st).modifiedNs};
        }
    }
    if (mountedOnly)
        return std::nullopt;
    // Any other spelling: the first leading part that is a regular file.
    for (size_t cut = native.find('/', 1); cut != std::string::npos;
         cut = native.find('/', cut + 1)) {
        std::string head = native.substr(0, cut);
        struct stat st {};
        if (::stat(head.c_str(), &st) != 0)
            return std::nullopt;
        if (S_ISDIR(st.st_mode))
            continue;
        if (!S_ISREG(st.st_mode) || !hasImageName(head))
            return std::nullopt;
        auto real = realPathOf(head);
        if (!real)
            return std::nullopt;
        std::lock_guard lock(table().mutex);
        auto source = mountLocked(*real, st, nullptr);
        if (!source)
            return std::nullopt;
        return ImagePath{*real, std::move(source), native.substr(cut + 1), lookOf(st).modifiedNs};
    }
    return std::nullopt;
}

void dropMounts() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.mounts.clear();
    t.refusals.clear();
}

} // namespace detail
} // namespace platform
