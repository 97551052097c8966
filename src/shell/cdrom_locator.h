#pragma once
// The hooks that turn the folder chooser into the CD-ROM locator: OK is
// enabled only on a folder (or a disc image, which lists as one) that holds
// the content, and a volume that arrives with the content on it is taken at
// once.

#include "shell/folder_chooser.h"

#include <string>

class CContentLocation;

inline constexpr const char* kLocatorTitle = "Please supply the location of the CD-ROM:";
inline constexpr const char* kLocatorFound = "CD-ROM detected. Select 'OK' to continue.";
inline constexpr const char* kLocatorImageFound = "CD-ROM image detected. Select 'OK' to continue.";
inline constexpr const char* kLocatorNotFound = "CD-ROM not detected at this location.";
// The message after the learner confirmed a folder without the content:
// the folder, a blank line, then the verdict.
std::string ContentNotFoundText(std::string_view folder);
// The status line when the disc image named in the settings cannot be read:
// it names the file only, as the line has room for little more.
std::string UnreadableImageText(std::string_view image);

class CCDROMLocator : public CFolderDialogHooks {
public:
    explicit CCDROMLocator(CContentLocation& location) : location_(location) {}

    // The request for the chooser, starting at `folder`.
    static CFolderRequest Request(std::string_view folder);

    // The image that the settings named and that could not be read: the
    // dialog opens saying so, rather than leaving the learner to guess.
    void SetUnreadableImage(std::string image) { unreadableImage_ = std::move(image); }

    void OnInitialized(CFolderDialogControls& dialog) override;
    void OnFolderChange(CFolderDialogControls& dialog, std::string_view folder) override;
    void OnDeviceArrival(CFolderDialogControls& dialog, std::string_view root) override;

private:
    CContentLocation& location_;
    std::string unreadableImage_;
};
