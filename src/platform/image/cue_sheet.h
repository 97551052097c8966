#pragma once
// A CUE sheet's first data track, checked against the file it names before
// the sectors are read: a sheet that names a missing file, declares a sector
// size the file does not have, or points past the file's end is refused with
// a message that says which.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CueDataTrack {
    std::string binPath;     // the file the track is in, resolved beside the sheet
    uint32_t sectorSize = 0; // 2048 or 2352 (MODE1/2048, MODE1/2352)
    uint64_t startByte = 0;  // where the track's INDEX 01 begins in binPath
    uint64_t sectors = 0;    // whole sectors from startByte to the end of binPath
};

// Parses the sheet's text (cuePath is used for messages and to find the
// file). Only the first track is looked at: it must be a MODE1 data track.
std::optional<CueDataTrack> checkCueSheet(std::string_view cuePath, std::string_view text,
                                          std::string* error);

} // namespace platform
