#include "shell/drive_scan.h"

#include "platform/base/profile.h"
#include "shell/content_location.h"
#include "shell/volume_table.h"

bool IsAutoScanOn(const platform::Profile& profile) {
    return profile.getBool("Path", "AutoScan", true);
}

bool ScanDrives(CContentLocation& location, const platform::Profile& profile,
                const CVolumeTable& volumes, std::string& found) {
    if (!IsAutoScanOn(profile))
        return false;
    for (char letter = 'd'; letter <= 'z'; ++letter) {
        if (volumes.GetDriveType(letter) < CVolumeTable::kRemovable)
            continue;
        auto root = volumes.GetDriveRoot(letter);
        if (!root || root->empty())
            continue;
        location.SetBasePath(*root);
        if (location.IsContentPresent()) {
            found = location.BasePath();
            return true;
        }
    }
    return false;
}
