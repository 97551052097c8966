// reltool disc ls / extract: a disc image's files (ISO 9660, BIN/CUE, NRG),
// listed or copied out, read in place.

#include "disc_image_cmd.h"

#include "platform/base/files.h"
#include "platform/image/disc_image.h"
#include "platform/image/image_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <vector>

namespace reltool {
namespace {

// Every command reads a path through a disc image as a folder (reltool
// resolve disc.iso/..., reltool keyed disc.iso/...).
const bool imagesRead = (platform::enableDiscImages(), true);

int ls(const std::string& path, const std::string& dir) {
    std::string error;
    auto image = platform::DiscImage::open(path, &error);
    if (!image)
        return fail("disc", error);
    auto entry = image->stat(dir, &error);
    if (!entry)
        return fail("disc", error);
    if (!entry->isDirectory) {
        std::cout << "-\t" << entry->size << "\t" << entry->name << "\n";
        return 0;
    }
    auto entries = image->list(dir, &error);
    if (!entries)
        return fail("disc", error);
    for (const auto& e : *entries)
        std::cout << (e.isDirectory ? "d" : "-") << "\t" << e.size << "\t" << e.name << "\n";
    return 0;
}

bool copyOut(platform::DiscImage& image, const platform::ImageEntry& e, const std::string& to,
             std::string* error) {
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        *error = to + ": cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    std::vector<char> buffer(256 * 1024);
    uint64_t at = 0;
    bool ok = true;
    while (at < e.size) {
        auto got = image.read(e, at, buffer.data(), buffer.size(), error);
        if (!got || *got == 0) {
            if (got)
                *error = image.path() + ": " + e.name + " ends early";
            ok = false;
            break;
        }
        if (std::fwrite(buffer.data(), 1, *got, out) != *got) {
            *error = to + ": cannot be written (" + std::strerror(errno) + ")";
            ok = false;
            break;
        }
        at += *got;
    }
    if (std::fclose(out) != 0 && ok) {
        *error = to + ": cannot be written (" + std::strerror(errno) + ")";
        ok = false;
    }
    if (!ok)
        std::remove(to.c_str());
    return ok;
}

// Names come from the image: one that would leave DIR is refused.
bool safeName(const std::string& relative) {
    for (size_t start = 0; start <= relative.size();) {
        size_t slash = relative.find('/', start);
        std::string part =
            relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return true;
}

int extract(const std::string& path, std::string dir) {
    std::string error;
    auto image = platform::DiscImage::open(path, &error);
    if (!image)
        return fail("disc", error);
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    if (!platform::makeFolders(dir))
        return fail("disc", dir + ": cannot be created");
    int failed = 0, files = 0;
    bool walked = image->walk(
        [&](const std::string& relative, const platform::ImageEntry& e) {
            if (!safeName(relative)) {
                std::cerr << "reltool disc: " << path << ": " << relative
                          << ": a name that leaves the folder, skipped\n";
                ++failed;
                return true;
            }
            std::string to = dir + relative;
            if (e.isDirectory) {
                if (!platform::makeFolders(to)) {
                    std::cerr << "reltool disc: " << to << ": cannot be created\n";
                    ++failed;
                }
                return true;
            }
            std::string why;
            if (copyOut(*image, e, to, &why))
                ++files;
            else {
                std::cerr << "reltool disc: " << why << "\n";
                ++failed;
            }
            return true;
        },
        &error,
        [&](const std::string& problem) {
            std::cerr << "reltool disc: " << problem << "\n";
            ++failed;
        });
    if (!walked && failed == 0)
        return fail("disc", error);
    std::cout << files << " files extracted"
              << (failed ? ", " + std::to_string(failed) + " failed" : "") << " ("
              << image->nameSource() << " names)\n";
    return failed ? 1 : 0;
}

} // namespace

std::optional<int> runDiscImageCommand(const Args& a) {
    if (a.size() >= 2 && a.size() <= 3 && a[0] == "ls")
        return ls(a[1], a.size() == 3 ? a[2] : "/");
    if (a.size() == 3 && a[0] == "extract")
        return extract(a[1], a[2]);
    return std::nullopt;
}

} // namespace reltool
