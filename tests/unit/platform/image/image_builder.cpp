#include "unit/platform/image/image_builder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace imagetest {

namespace {
// The folders made by this run, removed when it ends.
struct Folders {
    std::vector<std::filesystem::path> made;
    ~Folders() {
        std::error_code ignored;
        for (const auto& dir : made)
            std::filesystem::remove_all(dir, ignored);
    }
};
Folders folders;
} // namespace

std::string freshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("religion_image_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    folders.made.push_back(dir);
    return dir.string();
}

std::string bigPattern() {
    std::string bytes(100000, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245 + 12345;
        c = char(x >> 16);
    }
    return bytes;
}

std::string writeTree(const std::string& folder) {
    std::string tree = folder + "/tree";
    std::filesystem::create_directories(tree + "/Sub.Dir/deep");
    writeAll(tree + "/ReadMe.txt", "hello\n");
    writeAll(tree + "/NoDot", "y\n");
    writeAll(tree + "/Sub.Dir/Big.bin", bigPattern());
    writeAll(tree + "/Sub.Dir/deep/LongFileName-here.html", "<p>x</p>\n");
    return tree;
}

bool makeIso(const std::string& tree, const std::string& options, const std::string& iso) {
    std::string command =
        "genisoimage -quiet " + options + " -o '" + iso + "' '" + tree + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

std::string makeBinCue(const std::string& iso, const std::string& stem) {
    std::string command = std::string("python3 '") + ISO_TO_BINCUE + "' '" + iso + "' '" + stem +
                          ".bin' '" + stem + ".cue'";
    return std::system(command.c_str()) == 0 ? stem + ".cue" : std::string();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

namespace {
uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
void both32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + size_t(i)] = char(v >> (8 * i));
        b[at + 7 - size_t(i)] = char(v >> (8 * i));
    }
}

// The record of `name` in the directory whose record is at `dirRecord`.
size_t findIn(const std::string& iso, size_t dirRecord, const std::string& name) {
    size_t start = size_t(le32(iso, dirRecord + 2)) * 2048, end = start + le32(iso, dirRecord + 10);
    for (size_t at = start; at < end && at < iso.size();) {
        size_t len = uint8_t(iso[at]);
        if (len == 0) { // the rest of the sector is padding
            at = (at / 2048 + 1) * 2048;
            continue;
        }
        size_t nameLen = uint8_t(iso[at + 32]);
        if (iso.compare(at + 33, nameLen, name) == 0 && nameLen == name.size())
            return at;
        at += len;
    }
    return 0;
}
} // namespace

size_t findRecord(const std::string& iso, const std::string& path, const std::string& name) {
    size_t dir = rootRecord();
    if (!path.empty())
        dir = findIn(iso, dir, path);
    return dir ? findIn(iso, dir, name) : 0;
}

uint32_t recordExtent(const std::string& iso, size_t record) {
    return le32(iso, record + 2);
}
void setExtent(std::string& iso, size_t record, uint32_t sector) {
    both32(iso, record + 2, sector);
}
void setSize(std::string& iso, size_t record, uint32_t bytes) {
    both32(iso, record + 10, bytes);
}

} // namespace imagetest
