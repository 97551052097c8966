#pragma once
// The volumes the drive scan walks, by drive letter. The platform's drive
// table implements it in the program; tests give a fake.

#include <optional>
#include <string>
#include <string_view>

class CVolumeTable {
public:
    // Drive kinds with their traditional numbers.
    enum DriveType : int {
        kUnknown = 0,
        kNoRootDir = 1,
        kRemovable = 2,
        kFixed = 3,
        kRemote = 4,
        kCdRom = 5,
        kRamDisk = 6,
    };

    virtual ~CVolumeTable() = default;
    // The kind of the drive named by a letter, either case.
    virtual int GetDriveType(char letter) const = 0;
    // The folder that the letter names, or nullopt when it names none.
    virtual std::optional<std::string> GetDriveRoot(char letter) const = 0;
};

// The letter (lower case) of the volume that holds a folder: the one whose
// root is the longest that the folder lies in; nullopt when none does.
std::optional<char> DriveLetterOf(const CVolumeTable& volumes, std::string_view folder);
