#include "platform/ui/folder_dialog.h"

#include "platform/base/file_source.h"
#include "platform/base/files.h"
#include "platform/base/i18n.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/ui/folder_browsing.h"
#include "platform/ui/message_box.h"
#include "platform/ui/new_folder_dialog.h"
#include "platform/ui/window_system.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {
constexpr const char* kUp = "..";

// Why a folder could not be made, in words the learner can act on.
const char* folderFault(int err) {
    switch (err) {
    case EEXIST:
        return tr("A file or folder with that name already exists.");
    case EACCES:
    case EPERM:
    case EROFS:
        return tr("You cannot create folders here.");
    case ENOSPC:
    case EDQUOT:
        return tr("The disk is full.");
    case EINVAL:
    case ENAMETOOLONG:
        return tr("The name is not allowed. Choose another name.");
    default:
        return tr("The folder could not be created.");
    }
}
} // namespace

FolderDialog::FolderDialog() = default;

bool FolderDialog::build(WindowSystem& system, Window* owner) {
    Rect client = dialogRect(0, 0, 232, 206);
    if (!createDialog(system, owner, tr("Browse for Folder"), {client.width(), client.height()}))
        return false;
    bool status = (flags_ & kShowStatus) != 0;
    int listTop = status ? 46 : 34;
    if (!titleText_.createStatic(*this, kTitleId, title_, dialogRect(7, 5, 218, 18)) ||
        !folderLabel_.createStatic(*this, kFolderLabelId, {}, dialogRect(7, 24, 218, 9),
                                   kStyleVisible | kStaticNoWrap) ||
        !folders_.createList(*this, kFolderListId, dialogRect(7, listTop, 150, 180 - listTop),
                             kStyleVisible | kListBoxNotify | kStyleVScroll |
                                 kListBoxNoIntegralHeight) ||
        !volumesLabel_.createStatic(*this, -1, tr("Drives:"), dialogRect(163, listTop, 62, 9)) ||
        !volumes_.createList(*this, kVolumeListId, dialogRect(163, listTop + 10, 62, 60),
                             kStyleVisible | kListBoxNotify | kStyleVScroll |
                                 kListBoxNoIntegralHeight) ||
        !newFolder_.createButton(*this, kNewFolderId, tr("New Folder..."),
                                 dialogRect(163, 166 - 0, 62, 14)) ||
        !ok_.createButton(*this, kResultOk, tr("OK"), dialogRect(121, 186, 50, 14),
                          kStyleVisible | kButtonDefault) ||
        !cancel_.createButton(*this, kResultCancel, tr("Cancel"), dialogRect(175, 186, 50, 14)))
        return false;
    if (status && !status_.createStatic(*this, kStatusId, {}, dialogRect(7, 34, 218, 10),
                                        kStyleVisible | kStaticSunken))
        return false;
    applyDialogFont();
    centerOnOwner();
    return true;
}

int FolderDialog::doModal(WindowSystem& system, Window* owner) {
    result_.clear();
    okWanted_ = true;
    if (!build(system, owner))
        return -1;
    int r = runModal();
    destroy();
    if (r != kResultOk) {
        result_.clear();
        return kResultCancel;
    }
    return kResultOk;
}

void FolderDialog::onInitDialog() {
    fillVolumes();
    current_ = existingFolderFor(initial_);
    fillFolders();
    folders_.setFocus();
    onFolderChange(current_);
    if (exists())
        onInitialized();
}

void FolderDialog::fillFolders() {
    folderLabel_.setText(current_);
    folders_.resetContent();
    if (current_ != "/")
        folders_.addString(kUp);
    int widest = 0;
    const FontPtr& f = folders_.font() ? folders_.font() : Font::systemFont();
    for (const std::string& name : subfolders(current_)) {
        folders_.addString(name);
        if (f)
            widest = std::max(widest, f->textWidth(name) + 8);
    }
    folders_.setHorizontalExtent(widest);
    // Nothing selected, so that Enter means OK until the learner picks a folder.
    folders_.setCurrentSelection(-1);
}

void FolderDialog::fillVolumes() {
    volumes_.resetContent();
    for (char letter = 'd'; letter <= 'z'; ++letter) {
        std::string folder = volumeFolder(letter);
        if (!folder.empty())
            volumes_.addString(std::string(1, letter) + ":  " + folder);
    }
}

void FolderDialog::enterFolder(const std::string& folder) {
    current_ = existingFolderFor(folder);
    fillFolders();
    onFolderChange(current_);
}

void FolderDialog::enterSelected() {
    std::string name = folders_.getText(folders_.currentSelection());
    if (name.empty())
        return;
    std::string folder = name == kUp ? parentFolder(current_) : joinPath(current_, name);
    // An image lists as a folder by its name; one that cannot be read would
    // open as none, leaving the learner where they were without a word.
    if (name != kUp && hasImageName(folder) && fileExists(folder) && !isDirectory(folder)) {
        messageBox(*system(), this,
                   trFormat("The disc image {file} could not be read.", {{"file", name}}),
                   tr("Browse for Folder"));
        return;
    }
    enterFolder(folder);
}

void FolderDialog::enableOK(bool enable) {
    okWanted_ = enable;
    if (ok_.exists())
        ok_.enable(enable);
}

void FolderDialog::setStatusText(std::string_view text) {
    if (status_.exists())
        status_.setText(text);
}

void FolderDialog::automationDetails(JsonObject& out) const {
    if (status_.exists())
        out.set("status", status_.text());
}

void FolderDialog::setSelection(std::string_view folder) {
    if (exists())
        enterFolder(withoutTrailingSeparator(folder));
}

void FolderDialog::pressOK() {
    if (exists())
        postCommand(kResultOk, 0);
}

void FolderDialog::makeNewFolder() {
    auto name = askNewFolderName(*system(), this);
    if (!name || !exists())
        return;
    std::string path = joinPath(current_, *name);
    if (name->find('/') != std::string::npos || ::mkdir(path.c_str(), 0777) != 0) {
        int err = name->find('/') != std::string::npos ? EINVAL : errno;
        logLine("content", "cannot create the folder " + path + ": " + systemErrorText(err));
        messageBox(*system(), this,
                   trFormat("Cannot create the folder \"{name}\".", {{"name", *name}}) + "\n" +
                       folderFault(err),
                   tr("Browse for Folder"));
        return;
    }
    dropPathCache();
    fillFolders();
    // The new folder is selected in the reread list, ready to enter.
    for (int i = 0; i < folders_.count(); ++i)
        if (folders_.getText(i) == *name)
            folders_.setCurrentSelection(i);
}

bool FolderDialog::onCommand(const Command& c) {
    switch (c.id) {
    case kFolderListId:
        if (c.code == kListBoxDoubleClick)
            enterSelected();
        return true;
    case kVolumeListId:
        if (c.code == kListBoxSelChange || c.code == kListBoxDoubleClick) {
            std::string line = volumes_.getText(volumes_.currentSelection());
            if (line.size() > 4)
                enterFolder(line.substr(4));
        }
        return true;
    case kNewFolderId:
        makeNewFolder();
        return true;
    case kResultOk:
        // A posted OK arrives even while the button is disabled; the owner
        // that posts it has judged the folder itself.
        if (c.sender && !okWanted_)
            return true;
        result_ = current_;
        endDialog(kResultOk);
        return true;
    default:
        return Dialog::onCommand(c);
    }
}

bool FolderDialog::onDialogKey(int key) {
    // Enter in the folder list walks into the folder, as a double click does.
    if (key == 0x0D && folders_.hasFocus() && folders_.currentSelection() >= 0) {
        enterSelected();
        return true;
    }
    if (key == 0x0D && !okWanted_)
        return true;
    return Dialog::onDialogKey(key);
}

bool FolderDialog::onDeviceChange(uint32_t event, const DeviceReport* report) {
    if (!report || report->deviceType != kDeviceTypeVolume)
        return true;
    fillVolumes();
    if (event == kDeviceArrival) {
        std::string root = volumeFolder(lowestDrive(report->unitMask));
        if (!root.empty())
            onDeviceArrival(root);
    }
    return true;
}

} // namespace platform
