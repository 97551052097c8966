#include "shell/platform_adapters.h"

#include "platform/backend/drive_table.h"
#include "platform/media/media_library.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"

int CDriveTableVolumes::GetDriveType(char letter) const {
    return static_cast<int>(drives_.typeOf(letter));
}

std::optional<std::string> CDriveTableVolumes::GetDriveRoot(char letter) const {
    return drives_.folderOf(letter);
}

void CPlatformMessageBoxes::ShowMessage(std::string_view text) {
    platform::messageBox(system_, system_.mainWindow(), text);
}

void CPlatformMessageBoxes::ShowCaptioned(std::string_view text, std::string_view caption) {
    platform::messageBox(system_, system_.mainWindow(), text, caption);
}

int CMediaVideoLibrary::StartVideoLibrary() {
    return platform::mediaLibraryStart();
}

void CMediaVideoLibrary::ShutdownVideoLibrary() {
    platform::mediaLibraryStop();
}
