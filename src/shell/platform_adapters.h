#pragma once
// The start-up services over the platform: the drive table as the volume
// table, the platform's message box, and the media library as the video
// library of the first start-up step.

#include "shell/init_modules.h"
#include "shell/message_boxes.h"
#include "shell/volume_table.h"

namespace platform {
class DriveTable;
class WindowSystem;
} // namespace platform

class CDriveTableVolumes : public CVolumeTable {
public:
    explicit CDriveTableVolumes(const platform::DriveTable& drives) : drives_(drives) {}
    int GetDriveType(char letter) const override;
    std::optional<std::string> GetDriveRoot(char letter) const override;

private:
    const platform::DriveTable& drives_;
};

// Works before the main frame exists: the box is owned by no window.
class CPlatformMessageBoxes : public CMessageBoxes {
public:
    explicit CPlatformMessageBoxes(platform::WindowSystem& system) : system_(system) {}
    void ShowMessage(std::string_view text) override;
    void ShowCaptioned(std::string_view text, std::string_view caption) override;

private:
    platform::WindowSystem& system_;
};

class CMediaVideoLibrary : public CVideoLibrary {
public:
    int StartVideoLibrary() override;
    void ShutdownVideoLibrary() override;
};
