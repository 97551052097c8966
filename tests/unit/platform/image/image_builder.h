#pragma once
// Small disc images for the tests: a tree of files written to a fresh folder,
// made into an image by genisoimage, and the byte surgery the hostile cases
// need (a directory record found by name and its extent or size rewritten).

#include <cstdint>
#include <string>

namespace imagetest {

// A fresh folder under the test's temporary folder.
std::string freshFolder(const std::string& name);

// The tree every image holds: ReadMe.txt, NoDot, Sub.Dir/Big.bin (100,000
// bytes of a known pattern) and Sub.Dir/deep/LongFileName-here.html.
std::string writeTree(const std::string& folder);
std::string bigPattern();

// genisoimage with `options` ("" plain level 1, "-J", "-R", "-J -R") of
// `tree` into `iso`; false when the tool failed.
bool makeIso(const std::string& tree, const std::string& options, const std::string& iso);
// The BIN/CUE pair (MODE1/2352) of an ISO; returns the .cue path, empty on failure.
std::string makeBinCue(const std::string& iso, const std::string& stem);

// A Nero image, written here from the format's public description (no
// Debian package writes one): the track `data` (an ISO, or the .bin of a
// MODE1/2352 track) after `pregap` bytes of zeros, then the footer's chunk
// chain and its last bytes. Version 2 ends with "NER5" and lists the track in
// DAOX (disc at once) or ETN2 (track at once); version 1 with "NERO", DAOI
// or ETNF. `audioFirst` lists a 2352-byte audio track of silence before it.
struct NrgSpec {
    bool v2 = true;
    bool dao = false;
    uint32_t sectorSize = 2048;
    size_t pregap = 0;
    bool audioFirst = false;
};
std::string nrgOf(const std::string& data, const NrgSpec& spec);

std::string readAll(const std::string& path);
void writeAll(const std::string& path, const std::string& bytes);

// The byte offset of the directory record named `name` (as recorded, e.g.
// "BIG.BIN;1") in the primary tree, looked for in the directory at `path`
// ("" the root, or "SUB.DIR"); 0 when absent. The root's own record (in the
// volume descriptor) is at rootRecord().
size_t findRecord(const std::string& iso, const std::string& path, const std::string& name);
inline constexpr size_t rootRecord() {
    return 16 * 2048 + 156;
}
uint32_t recordExtent(const std::string& iso, size_t record);
// Rewrites a record's extent or data length, both byte orders.
void setExtent(std::string& iso, size_t record, uint32_t sector);
void setSize(std::string& iso, size_t record, uint32_t bytes);

} // namespace imagetest
