#include "disc.h"

#include "platform/base/files.h"

#include <algorithm>
#include <cstdio>

namespace mkdisc {

bool Disc::Open(const std::string& root, const std::string& pathInf) {
    root_ = root;
    if (!root_.empty() && root_.back() != '/')
        root_ += '/';
    if (!platform::makeFolders(root_)) {
        error_ = "cannot make " + root_;
        return false;
    }
    if (!PutAt("path.inf", pathInf))
        return false;
    if (!location_.LoadPathMap(root_ + "path.inf", root_, root_)) {
        error_ = "path.inf: " + location_.PathMapError();
        return false;
    }
    return true;
}

std::string Disc::PlaceOf(std::string_view name) const {
    std::string rel = location_.RelativeContentPath(name);
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return rel;
}

bool Disc::Put(std::string_view name, std::string_view bytes, bool upperCase) {
    std::string rel = PlaceOf(name);
    if (upperCase) {
        size_t slash = rel.rfind('/');
        size_t from = slash == std::string::npos ? 0 : slash + 1;
        std::transform(rel.begin() + long(from), rel.end(), rel.begin() + long(from),
                       [](unsigned char c) { return char(std::toupper(c)); });
    }
    return PutAt(rel, bytes);
}

std::string Disc::Prepare(std::string_view name) {
    std::string path = root_ + PlaceOf(name);
    platform::makeFolders(path.substr(0, path.rfind('/')));
    return path;
}

void Disc::Count(const std::string& path) {
    bytes_ += platform::fileSize(path).value_or(0);
    ++files_;
}

bool Disc::PutAt(std::string_view relative, std::string_view bytes) {
    std::string rel(relative);
    std::replace(rel.begin(), rel.end(), '\\', '/');
    std::string path = root_ + rel;
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && !platform::makeFolders(path.substr(0, slash))) {
        error_ = "cannot make the folder of " + path;
        return false;
    }
    // A build product written afresh: a plain write, no flush to the disk
    // for each of the many small files.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0)
        ok = false;
    if (!ok) {
        error_ = "cannot write " + path;
        return false;
    }
    bytes_ += bytes.size();
    ++files_;
    return true;
}

} // namespace mkdisc
