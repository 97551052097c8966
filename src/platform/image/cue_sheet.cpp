#include "platform/image/cue_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The next word of a line; a quoted word keeps its spaces.
std::string_view nextWord(std::string_view& rest) {
    rest = trim(rest);
    if (rest.empty())
        return {};
    size_t end;
    std::string_view word;
    if (rest.front() == '"') {
        end = rest.find('"', 1);
        if (end == std::string_view::npos)
            end = rest.size();
        word = rest.substr(1, end - 1);
        rest.remove_prefix(std::min(rest.size(), end + 1));
        return word;
    }
    end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end])))
        ++end;
    word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// "mm:ss:ff" at 75 frames a second; nullopt when malformed.
std::optional<uint64_t> frames(std::string_view msf) {
    unsigned m = 0, s = 0, f = 0;
    char tail = 0;
    std::string text(msf);
    if (std::sscanf(text.c_str(), "%u:%u:%u%c", &m, &s, &f, &tail) != 3 || s > 59 || f > 74 ||
        m > 9999)
        return std::nullopt;
    return (uint64_t(m) * 60 + s) * 75 + f;
}

bool fail(std::string* error, std::string_view cuePath, const std::string& what) {
    if (error)
        *error = std::string(cuePath) + ": " + what;
    return false;
}

} // namespace

std::optional<CueDataTrack> checkCueSheet(std::string_view cuePath, std::string_view text,
                                          std::string* error) {
    std::string file;
    std::string mode;
    std::optional<uint64_t> index1;
    std::optional<uint64_t> nextTrack;
    bool inFirstTrack = false, inSecondTrack = false, sawTrack = false;
    size_t lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        std::string_view rest = line;
        std::string keyword = upper(nextWord(rest));
        if (keyword == "FILE") {
            if (sawTrack) { // the tracks after the first are in a file of their own
                inSecondTrack = false;
                if (inFirstTrack)
                    break;
                continue;
            }
            file = std::string(nextWord(rest));
        } else if (keyword == "TRACK") {
            if (sawTrack) {
                // The data ends where the next track in the same file begins.
                if (inFirstTrack)
                    inSecondTrack = true;
                inFirstTrack = false;
                continue;
            }
            nextWord(rest); // its number
            mode = upper(nextWord(rest));
            sawTrack = inFirstTrack = true;
        } else if (keyword == "INDEX" && inSecondTrack) {
            nextWord(rest);
            if (auto at = frames(nextWord(rest)); at && !nextTrack)
                nextTrack = at;
            inSecondTrack = false;
        } else if (keyword == "INDEX" && inFirstTrack) {
            std::string_view number = nextWord(rest);
            if (number == "01" || number == "1") {
                index1 = frames(nextWord(rest));
                if (!index1) {
                    fail(error, cuePath,
                         "line " + std::to_string(lineNo) + ": INDEX 01 is not mm:ss:ff");
                    return std::nullopt;
                }
            }
        }
    }
    if (file.empty() || !sawTrack) {
        fail(error, cuePath, "not a CUE sheet (no FILE and TRACK lines)");
        return std::nullopt;
    }
    if (mode != "MODE1/2048" && mode != "MODE1/2352") {
        fail(error, cuePath,
             "the first track is " + (mode.empty() ? std::string("of no mode") : mode) +
                 "; only a MODE1/2048 or MODE1/2352 data track can be read");
        return std::nullopt;
    }
    if (!index1) {
        fail(error, cuePath, "the first track has no INDEX 01");
        return std::nullopt;
    }
    CueDataTrack track;
    track.sectorSize = mode == "MODE1/2048" ? 2048 : 2352;
    if (!file.empty() && file.front() == '/')
        track.binPath = file;
    else {
        std::string dir(cuePath);
        size_t slash = dir.rfind('/');
        dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
        track.binPath = dir + file;
    }
    struct stat st {};
    if (::stat(track.binPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fail(error, cuePath,
             "names " + file + ", which is not there" +
                 (track.binPath == file ? std::string() : " (" + track.binPath + ")"));
        return std::nullopt;
    }
    uint64_t size = uint64_t(st.st_size);
    track.startByte = *index1 * track.sectorSize;
    if (track.startByte >= size) {
        fail(error, cuePath,
             "track 1 starts at byte " + std::to_string(track.startByte) + ", past the end of " +
                 file + " (" + std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    uint64_t dataEnd = size;
    if (nextTrack) {
        if (*nextTrack <= *index1) {
            fail(error, cuePath, "track 2 starts before track 1");
            return std::nullopt;
        }
        dataEnd = std::min(size, *nextTrack * track.sectorSize);
    }
    if (size % track.sectorSize != 0) {
        fail(error, cuePath,
             "says " + mode + ", but " + file + " is " + std::to_string(size) +
                 " bytes, not a whole number of " + std::to_string(track.sectorSize) +
                 "-byte sectors (the file is cut short, or the sheet gives the wrong mode)");
        return std::nullopt;
    }
    // A raw sector opens with the sync pattern; its presence or absence tells
    // a sheet whose sector size lies about its file.
    static const unsigned char kSync[12] = {0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    unsigned char head[12] = {};
    int fd = ::open(track.binPath.c_str(), O_RDONLY | O_CLOEXEC);
    bool readOk =
        fd >= 0 && ::pread(fd, head, sizeof head, off_t(track.startByte)) == ssize_t(sizeof head);
    if (fd >= 0)
        ::close(fd);
    if (!readOk) {
        fail(error, cuePath, "cannot read " + track.binPath);
        return std::nullopt;
    }
    bool synced = std::memcmp(head, kSync, sizeof kSync) == 0;
    if (synced != (track.sectorSize == 2352)) {
        fail(error, cuePath,
             "says " + mode + ", but the sectors of " + file +
                 (synced ? " are raw 2352-byte sectors (they open with the sync pattern)"
                         : " do not open with the sync pattern of raw 2352-byte sectors"));
        return std::nullopt;
    }
    track.sectors = (dataEnd - track.startByte) / track.sectorSize;
    return track;
}

} // namespace platform
