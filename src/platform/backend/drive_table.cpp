#include "platform/backend/drive_table.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace platform {
namespace {

constexpr int kFirstLetter = 'd' - 'a';

bool isUnder(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace

int DriveTable::indexOf(char letter) {
    char c = asciiLower(letter);
    return (c >= 'a' && c <= 'z') ? c - 'a' : -1;
}

bool DriveTable::pin(char letter, std::string folder) {
    int i = indexOf(letter);
    if (i < kFirstLetter || folder.empty())
        return false;
    slots_[i] = {std::move(folder), DriveType::CdRom, true};
    return true;
}

bool DriveTable::pinFromArgument(std::string_view arg) {
    if (arg.size() < 3 || arg[1] != '=')
        return false;
    return pin(arg[0], std::string(arg.substr(2)));
}

DriveType driveTypeOf(const MountEntry& e) {
    const std::string& t = e.fsType;
    if (t == "iso9660" || t == "udf")
        return DriveType::CdRom;
    if (t == "nfs" || t == "nfs4" || t == "cifs" || t == "smb3" || t == "fuse.sshfs" || t == "9p")
        return DriveType::Remote;
    if (isUnder(e.mountPoint, "/media") || isUnder(e.mountPoint, "/run/media") ||
        isUnder(e.mountPoint, "/mnt"))
        return DriveType::Removable;
    return DriveType::Fixed;
}

DriveTable::Change DriveTable::update(const std::vector<MountEntry>& mounts) {
    // The last entry for a mount point is the one that shows.
    std::vector<const MountEntry*> live;
    for (const MountEntry& e : mounts) {
        if (isPseudoMount(e))
            continue;
        std::erase_if(live, [&](const MountEntry* p) { return p->mountPoint == e.mountPoint; });
        live.push_back(&e);
    }
    Change change;
    for (int i = kFirstLetter; i < 26; ++i) {
        Slot& s = slots_[i];
        if (s.pinned || s.folder.empty())
            continue;
        bool still = false;
        for (const MountEntry* e : live)
            still = still || e->mountPoint == s.folder;
        if (!still) {
            s = Slot{};
            change.removed |= 1u << i;
        }
    }
    for (const MountEntry* e : live) {
        bool mapped = false;
        for (const Slot& s : slots_)
            mapped = mapped || (!s.pinned && s.folder == e->mountPoint);
        if (mapped)
            continue;
        for (int i = kFirstLetter; i < 26; ++i) {
            if (slots_[i].folder.empty() && !slots_[i].pinned) {
                slots_[i] = {e->mountPoint, driveTypeOf(*e), false};
                change.arrived |= 1u << i;
                break;
            }
        }
    }
    // A letter that went and came back within one update is still a change.
    return change;
}

std::optional<std::string> DriveTable::folderOf(char letter) const {
    int i = indexOf(letter);
    if (i < 0 || slots_[i].folder.empty())
        return std::nullopt;
    return slots_[i].folder;
}

DriveType DriveTable::typeOf(char letter) const {
    int i = indexOf(letter);
    if (i < 0 || slots_[i].folder.empty())
        return DriveType::NoRootDir;
    return slots_[i].type;
}

std::optional<std::string> DriveTable::toNativePath(std::string_view path) const {
    if (path.size() < 2 || path[1] != ':')
        return std::nullopt;
    auto folder = folderOf(path[0]);
    if (!folder)
        return std::nullopt;
    std::string_view rest = path.substr(2);
    while (!rest.empty() && isSeparator(rest.front()))
        rest.remove_prefix(1);
    return rest.empty() ? *folder : joinPath(*folder, rest);
}

DriveTable& driveTable() {
    static DriveTable table;
    return table;
}

} // namespace platform
