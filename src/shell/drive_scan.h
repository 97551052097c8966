#pragma once
// The drive scan of start-up: the first volume, by letter from d to z, that
// holds the content.

#include <string>

namespace platform {
class Profile;
}
class CContentLocation;
class CVolumeTable;

// "AutoScan" of section "Path": "no", "off" and "0" in any letter case switch
// the scan off; anything else, or nothing, leaves it on.
bool IsAutoScanOn(const platform::Profile& profile);

// Tries the volumes of letters d to z (a to c never) of any kind from
// removable upwards, setting the base folder to each root in turn. True with
// `found` set to the first root that holds the content; on failure the base
// folder is left at the last root tried.
bool ScanDrives(CContentLocation& location, const platform::Profile& profile,
                const CVolumeTable& volumes, std::string& found);
