#pragma once
// Drive letters, the title's own vocabulary for volumes. Letters d to z name
// mounted volumes: in mount order at first, then each arrival takes the lowest
// free letter and keeps it until its volume goes, so letters never shift under
// the program. Letters given on the command line (--drive d=/path) are pinned.

#include "platform/backend/mount_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The drive kinds with their traditional numbers; the title scans drives of
// kind Removable and above.
enum class DriveType : int {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

class DriveTable {
public:
    struct Change {
        uint32_t arrived = 0; // bit n = letter 'a' + n
        uint32_t removed = 0;
        bool empty() const { return arrived == 0 && removed == 0; }
    };

    // Pins `letter` (d to z, either case) to a folder; false for another
    // letter or an empty folder. Call before the first update.
    bool pin(char letter, std::string folder);
    // Parses "d=/path"; false when malformed.
    bool pinFromArgument(std::string_view arg);

    // Takes the present mount table and reports the letters that came and went.
    Change update(const std::vector<MountEntry>& mounts);

    // The folder of a letter (either case), or nullopt when none is mapped.
    std::optional<std::string> folderOf(char letter) const;
    DriveType typeOf(char letter) const;
    // "d:\\a\\b" (either separator) as a native path; nullopt when the path has
    // no drive prefix or its letter is unmapped.
    std::optional<std::string> toNativePath(std::string_view path) const;

private:
    struct Slot {
        std::string folder;
        DriveType type = DriveType::NoRootDir;
        bool pinned = false;
    };
    static int indexOf(char letter);
    std::array<Slot, 26> slots_{};
};

// Kind of a mounted volume, from its file system and place.
DriveType driveTypeOf(const MountEntry& e);

// The process's table, which the backend keeps up to date.
DriveTable& driveTable();

} // namespace platform
