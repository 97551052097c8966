#include "platform/base/paths.h"

#include <climits>
#include <unistd.h>

namespace platform {

std::string_view stripDrive(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z')))
        path.remove_prefix(2);
    return path;
}

PathParts splitPath(std::string_view path) {
    path = stripDrive(path);
    PathParts parts;
    size_t cut = path.find_last_of("/\\");
    std::string_view file = path;
    if (cut != std::string_view::npos) {
        parts.folder = std::string(path.substr(0, cut + 1));
        file = path.substr(cut + 1);
    }
    size_t dot = file.rfind('.');
    if (dot == std::string_view::npos) {
        parts.name = std::string(file);
    } else {
        parts.name = std::string(file.substr(0, dot));
        parts.extension = std::string(file.substr(dot));
    }
    return parts;
}

std::string fileNameOf(std::string_view path) {
    path = stripDrive(path);
    size_t cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string toNativeSeparators(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (isSeparator(c))
            c = kNativeSeparator;
    return out;
}

std::string withTrailingSeparator(std::string_view folder) {
    std::string out(folder);
    if (!out.empty() && !isSeparator(out.back()))
        out += kNativeSeparator;
    return out;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string tail = toNativeSeparators(name);
    if (folder.empty())
        return tail;
    size_t skip = 0;
    while (skip < tail.size() && tail[skip] == kNativeSeparator)
        ++skip;
    return withTrailingSeparator(folder) + tail.substr(skip);
}

std::string programFolder() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return "./";
    std::string exe(buf, size_t(n));
    size_t cut = exe.rfind('/');
    return cut == std::string::npos ? "./" : exe.substr(0, cut + 1);
}

} // namespace platform
