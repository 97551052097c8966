#pragma once
// The footer of a Nero image (.nrg): a chain of chunks at the end of the file
// that says where each track lies. Version 2 ends with "NER5" and a 64-bit
// offset of the chain, version 1 with "NERO" and a 32-bit one; all numbers
// are big-endian. The tracks are listed by DAOX/DAOI (disc at once) or
// ETN2/ETNF (track at once) chunks; the data track is the first whose
// sectors hold an ISO 9660 volume, which is checked on the bytes themselves
// rather than trusted to the footer's mode numbers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct NrgTrack {
    uint64_t offset = 0;      // byte of its first sector (index 1) in the file
    uint64_t sectors = 0;     // whole sectors of the track
    uint32_t sectorSize = 0;  // 2048, 2336 or 2352 bytes
    uint32_t headerBytes = 0; // before the 2048 user bytes of each sector
};

// Reads `length` bytes at `offset` of the file; false when it cannot.
using ReadAt = std::function<bool(uint64_t offset, void* out, size_t length)>;

// Whether the file's last bytes are a Nero footer.
bool hasNrgFooter(const unsigned char* tail12);

// The data track of a Nero image of `fileBytes`; nullopt with `why` (what is
// wrong, without the file's name) when the footer is broken, lies or lists
// no data track.
std::optional<NrgTrack> readNrgFooter(uint64_t fileBytes, const ReadAt& read, std::string* why);

} // namespace platform
