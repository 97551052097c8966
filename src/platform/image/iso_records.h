#pragma once
// ISO 9660 volume descriptors and directory records read from their bytes,
// for the images that libcdio cannot open at an offset (a Nero image's data
// track, a BIN/CUE track in a file of any name, after any pregap): the primary volume, a Joliet
// supplementary one (preferred: long names in UCS-2), and Rock Ridge names (NM entries). The caller
// checks the records against their sector first (DiscImage::checkRecords).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct IsoVolume {
    uint32_t rootSector = 0;
    uint32_t rootBytes = 0;
    uint64_t volumeBytes = 0;
    bool joliet = false;
};

// From the descriptors at sector 16 on; `sector(lsn, out)` reads one 2048-byte
// sector. nullopt when there is no primary volume descriptor.
template <class ReadSector> std::optional<IsoVolume> readIsoVolume(ReadSector&& sector);

struct IsoRecord {
    std::string name; // Joliet, else Rock Ridge, else the ISO 9660 name as recorded
    bool isDirectory = false;
    bool rockRidge = false; // the name came from Rock Ridge
    uint32_t size = 0;
    uint32_t sector = 0;
};

// The records of one directory sector, "." and ".." left out.
void parseIsoRecords(const unsigned char* sector, size_t bytes, bool joliet,
                     std::vector<IsoRecord>& out);

// Parses one volume descriptor; false when it is neither of the two kinds.
bool parseVolumeDescriptor(const unsigned char* vd, IsoVolume& volume, bool& primary);

template <class ReadSector> std::optional<IsoVolume> readIsoVolume(ReadSector&& sector) {
    IsoVolume primary, joliet;
    bool havePrimary = false, haveJoliet = false;
    std::vector<unsigned char> vd(2048);
    // A disc has a handful of descriptors; a terminator ends them.
    for (uint32_t lsn = 16; lsn < 16 + 32; ++lsn) {
        if (!sector(lsn, vd.data()) || std::string(vd.begin() + 1, vd.begin() + 6) != "CD001")
            break;
        if (vd[0] == 255)
            break;
        IsoVolume v;
        bool isPrimary = false;
        if (!parseVolumeDescriptor(vd.data(), v, isPrimary))
            continue;
        if (isPrimary && !havePrimary)
            primary = v, havePrimary = true;
        else if (!isPrimary && !haveJoliet)
            joliet = v, haveJoliet = true;
    }
    if (!havePrimary)
        return std::nullopt;
    if (haveJoliet) {
        joliet.volumeBytes = primary.volumeBytes;
        return joliet;
    }
    return primary;
}

} // namespace platform
