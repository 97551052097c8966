#include "shell/cdrom_locator.h"

#include "platform/base/file_source.h"
#include "platform/base/i18n.h"
#include "platform/base/paths.h"
#include "shell/content_location.h"

std::string ContentNotFoundText(std::string_view folder) {
    return std::string(folder) + "\n\nThe CD-ROM was not found at this location";
}

std::string UnreadableImageText(std::string_view image) {
    platform::PathParts parts = platform::splitPath(image);
    return platform::trFormat("The disc image {file} could not be read.",
                              {{"file", parts.name + parts.extension}});
}

CFolderRequest CCDROMLocator::Request(std::string_view folder) {
    return {kLocatorTitle, std::string(folder), true};
}

void CCDROMLocator::OnFolderChange(CFolderDialogControls& dialog, std::string_view folder) {
    // A place with no file-system path (an empty text) holds no content; it
    // must not fall back to the program's folder.
    bool present = false;
    if (!folder.empty()) {
        location_.SetBasePath(folder);
        present = location_.IsContentPresent();
    }
    dialog.EnableOK(present);
    if (present && platform::isInsideImage(location_.BasePath()))
        dialog.SetStatusText(kLocatorImageFound);
    else
        dialog.SetStatusText(present ? kLocatorFound : kLocatorNotFound);
}

void CCDROMLocator::OnInitialized(CFolderDialogControls& dialog) {
    if (!unreadableImage_.empty())
        dialog.SetStatusText(UnreadableImageText(unreadableImage_));
}

void CCDROMLocator::OnDeviceArrival(CFolderDialogControls& dialog, std::string_view root) {
    if (root.empty())
        return;
    location_.SetBasePath(root);
    if (!location_.IsContentPresent())
        return;
    dialog.SetSelection(root);
    dialog.PressOK();
}
