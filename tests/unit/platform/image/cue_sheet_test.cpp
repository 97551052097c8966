#include "platform/image/cue_sheet.h"
#include "unit/platform/image/image_builder.h"

#include <gtest/gtest.h>

using namespace imagetest;

namespace {

std::string rawSectors(size_t count) {
    std::string sector(2352, '\0');
    for (int i = 1; i <= 10; ++i)
        sector[size_t(i)] = char(0xFF);
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += sector;
    return out;
}

struct Case {
    const char* label;
    const char* sheet;
    const char* message; // nullptr: accepted
    uint32_t sectorSize;
    uint64_t startByte;
    uint64_t sectors = 20; // of the data track, when accepted
};

// raw.bin holds 20 raw sectors; cooked.bin 20 sectors of 2048 bytes.
const Case kCases[] = {
    {"raw track", "FILE \"raw.bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n",
     nullptr, 2352, 0},
    {"cooked track, lower case, unquoted",
     "file cooked.bin binary\ntrack 1 mode1/2048\nindex 1 00:00:00\n", nullptr, 2048, 0},
    {"mixed mode: data first, audio after",
     "FILE \"raw.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 00 "
     "00:00:15\n"
     "INDEX 01 00:00:17\n",
     nullptr, 2352, 0, 15},
    {"mixed mode, audio in a file of its own",
     "FILE \"raw.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\nFILE \"audio.bin\" "
     "BINARY\nTRACK 02 AUDIO\n"
     "INDEX 01 00:00:00\n",
     nullptr, 2352, 0},
    {"tracks out of order",
     "FILE \"raw.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:05\nTRACK 02 AUDIO\n"
     "INDEX 01 00:00:02\n",
     "track 2 starts before track 1", 0, 0},
    {"second index of the first track",
     "FILE \"raw.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 00 00:00:00\nINDEX 01 00:00:02\n",
     nullptr, 2352, 2 * 2352},
    {"missing file", "FILE \"gone.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n",
     "names gone.bin, which is not there", 0, 0},
    {"raw sheet over cooked sectors",
     "FILE \"cooked.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n",
     "says MODE1/2352, but cooked.bin is 40960 bytes, not a whole number of 2352-byte sectors", 0,
     0},
    {"cooked sheet over raw sectors",
     "FILE \"raw4.bin\" BINARY\nTRACK 01 MODE1/2048\nINDEX 01 00:00:00\n",
     "says MODE1/2048, but the sectors of raw4.bin are raw 2352-byte sectors", 0, 0},
    {"audio first", "FILE \"raw.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n",
     "the first track is AUDIO; only a MODE1/2048 or MODE1/2352 data track can be read", 0, 0},
    {"no index", "FILE \"raw.bin\" BINARY\nTRACK 01 MODE1/2352\n",
     "the first track has no INDEX 01", 0, 0},
    {"bad index", "FILE \"raw.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:99:00\n",
     "line 3: INDEX 01 is not mm:ss:ff", 0, 0},
    {"index past the end", "FILE \"raw.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 01:00:00\n",
     "track 1 starts at byte 10584000, past the end of raw.bin", 0, 0},
    {"no sheet at all", "hello\nworld\n", "not a CUE sheet", 0, 0},
};

TEST(CueSheet, ChecksTheSheetAgainstItsFile) {
    std::string folder = freshFolder("cue");
    writeAll(folder + "/raw.bin", rawSectors(20));
    writeAll(folder + "/raw4.bin", rawSectors(4096 / 4)); // a size that divides by 2048 too
    writeAll(folder + "/cooked.bin", std::string(20 * 2048, 'c'));
    std::string cue = folder + "/disc.cue";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        std::string error;
        auto track = platform::checkCueSheet(cue, c.sheet, &error);
        if (!c.message) {
            ASSERT_TRUE(track) << error;
            EXPECT_EQ(track->sectorSize, c.sectorSize);
            EXPECT_EQ(track->startByte, c.startByte);
            EXPECT_EQ(track->sectors, c.sectors - c.startByte / c.sectorSize);
            EXPECT_EQ(track->binPath.rfind(folder + "/", 0), 0u);
        } else {
            EXPECT_FALSE(track);
            EXPECT_EQ(error.rfind(cue + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
}

} // namespace
