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

namespace {
void putBe(std::string& out, uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += char(v >> (8 * i));
}
} // namespace

std::string nrgOf(const std::string& data, const NrgSpec& spec) {
    std::string out(spec.pregap, '\0');
    struct Track {
        uint64_t offset, length;
        uint32_t sectorSize;
        bool audio;
    };
    std::vector<Track> tracks;
    if (spec.audioFirst) {
        tracks.push_back({out.size(), 20 * 2352, 2352, true});
        out += std::string(20 * 2352, '\0');
    }
    tracks.push_back({out.size(), data.size(), spec.sectorSize, false});
    out += data;
    uint64_t chain = out.size();
    int width = spec.v2 ? 8 : 4;
    std::string body;
    if (spec.dao) {
        putBe(body, 0, 4);             // the chunk's size again (not read)
        body += std::string(14, '\0'); // catalogue number
        putBe(body, 0x0001, 2);        // TOC type: data
        body += char(1);               // first track
        body += char(tracks.size());   // last track
        for (const Track& t : tracks) {
            body += std::string(12, '\0'); // ISRC
            putBe(body, t.sectorSize, 2);
            putBe(body, t.audio ? 0x0700 : t.sectorSize == 2048 ? 0x0000 : 0x0600, 2);
            putBe(body, 0x0001, 2);
            putBe(body, t.offset, width); // index 0
            putBe(body, t.offset, width); // index 1
            putBe(body, t.offset + t.length, width);
        }
        out += spec.v2 ? "DAOX" : "DAOI";
    } else {
        uint32_t lba = 0;
        for (const Track& t : tracks) {
            putBe(body, t.offset, width);
            putBe(body, t.length, width);
            putBe(body, t.audio ? 7 : t.sectorSize == 2048 ? 0 : 6, 4);
            putBe(body, lba, 4);
            putBe(body, 0, width);
            lba += uint32_t(t.length / t.sectorSize);
        }
        out += spec.v2 ? "ETN2" : "ETNF";
    }
    putBe(out, body.size(), 4);
    out += body;
    out += "SINF";
    putBe(out, 4, 4);
    putBe(out, tracks.size(), 4);
    out += "MTYP";
    putBe(out, 4, 4);
    putBe(out, 1, 4);
    out += "END!";
    putBe(out, 0, 4);
    out += spec.v2 ? "NER5" : "NERO";
    putBe(out, chain, width);
    return out;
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
