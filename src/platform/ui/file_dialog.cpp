#include "platform/ui/file_dialog.h"

#include "platform/base/file_source.h"
#include "platform/base/files.h"
#include "platform/base/i18n.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/ui/folder_browsing.h"
#include "platform/ui/message_box.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"

namespace platform {

namespace {
constexpr const char* kUp = "..";

bool hasWildcard(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}
} // namespace

FileDialog::FileDialog(FileDialogOptions options) : options_(std::move(options)) {
    filters_ = parseFileFilter(options_.filter);
    if (filters_.empty())
        filters_.push_back({tr("All Files (*.*)"), {"*.*"}});
}

bool FileDialog::build(WindowSystem& system, Window* owner) {
    Rect client = dialogRect(0, 0, 270, 186);
    std::string caption =
        options_.title.empty() ? (options_.save ? tr("Save As") : tr("Open")) : options_.title;
    if (!createDialog(system, owner, caption, {client.width(), client.height()}))
        return false;
    uint32_t list = kStyleVisible | kListBoxNotify | kStyleVScroll | kListBoxNoIntegralHeight;
    if (!nameLabel_.createStatic(*this, -1, tr("File name:"), dialogRect(7, 5, 120, 9)) ||
        !name_.createEdit(*this, kNameId, dialogRect(7, 15, 120, 13), options_.fileName) ||
        !files_.createList(*this, kFileListId, dialogRect(7, 31, 120, 112), list) ||
        !foldersLabel_.createStatic(*this, -1, tr("Folders:"), dialogRect(135, 5, 128, 9)) ||
        !folderLabel_.createStatic(*this, kFolderLabelId, {}, dialogRect(135, 17, 128, 9),
                                   kStyleVisible | kStaticNoWrap) ||
        !folders_.createList(*this, kFolderListId, dialogRect(135, 31, 128, 112), list) ||
        !typeLabel_.createStatic(*this, -1, tr("Files of type:"), dialogRect(7, 147, 120, 9)) ||
        !types_.createList(*this, kTypeListId, dialogRect(7, 157, 120, 24), list) ||
        !ok_.createButton(*this, kResultOk, options_.save ? tr("Save") : tr("Open"),
                          dialogRect(159, 165, 50, 14), kStyleVisible | kButtonDefault) ||
        !cancel_.createButton(*this, kResultCancel, tr("Cancel"), dialogRect(213, 165, 50, 14)))
        return false;
    applyDialogFont();
    centerOnOwner();
    return true;
}

int FileDialog::doModal(WindowSystem& system, Window* owner) {
    result_.clear();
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

void FileDialog::onInitDialog() {
    for (const FileFilter& f : filters_)
        types_.addString(f.description);
    types_.setCurrentSelection(0);
    current_ = existingFolderFor(options_.initialFolder);
    fillLists();
    name_.setFocus();
}

void FileDialog::enterFolder(const std::string& folder) {
    current_ = existingFolderFor(folder);
    fillLists();
}

void FileDialog::fillLists() {
    folderLabel_.setText(current_);
    files_.resetContent();
    folders_.resetContent();
    if (current_ != "/")
        folders_.addString(kUp);
    int type = std::max(types_.currentSelection(), 0);
    const FileFilter& filter = typed_ ? *typed_ : filters_[size_t(type)];
    for (const DirEntry& e : listDirectory(current_)) {
        if (e.name.empty() || e.name[0] == '.')
            continue;
        if (e.isDirectory)
            folders_.addString(e.name);
        else if (matchesFilter(e.name, filter))
            files_.addString(e.name);
    }
}

std::string FileDialog::withDefaultExtension(const std::string& path) const {
    std::string name = fileNameOf(path);
    if (options_.defaultExtension.empty() || name.find('.') != std::string::npos)
        return path;
    return path + "." + options_.defaultExtension;
}

void FileDialog::tryAccept() {
    std::string typed(trim(name_.text()));
    if (typed.empty()) {
        if (folders_.hasFocus() && folders_.currentSelection() >= 0) {
            std::string f = folders_.getText(folders_.currentSelection());
            enterFolder(f == kUp ? parentFolder(current_) : joinPath(current_, f));
        }
        return;
    }
    if (hasWildcard(typed) && typed.find('/') == std::string::npos) {
        typed_ = FileFilter{typed, {typed}};
        fillLists();
        return;
    }
    std::string path = typed[0] == '/' ? typed : joinPath(current_, typed);
    if (isDirectory(path)) {
        typed_.reset();
        enterFolder(path);
        name_.setText({});
        return;
    }
    path = withDefaultExtension(path);
    std::string caption = text();
    if (!options_.save) {
        if (options_.fileMustExist && !fileExists(path)) {
            messageBox(*system(), this,
                       trFormat("{file}\nFile not found.\nPlease verify the correct file name was "
                                "given.",
                                {{"file", fileNameOf(path)}}),
                       caption);
            name_.setFocus();
            return;
        }
        // The file as it is spelled on the disc, whatever case was typed.
        if (auto real = resolvePath(path))
            path = *real;
    } else {
        std::string folder = parentFolder(path);
        if (!isDirectory(folder)) {
            messageBox(*system(), this,
                       trFormat("{file}\nPath does not exist.\nPlease verify the correct path was "
                                "given.",
                                {{"file", path}}),
                       caption);
            name_.setFocus();
            return;
        }
        // A disc image lists as a folder but takes no file: said here, by
        // name, rather than as a failed write after the dialog has closed.
        if (isInsideImage(folder)) {
            messageBox(*system(), this,
                       trFormat("{file}\nThe folder is inside a disc image, which cannot be "
                                "written to.\nPlease choose another folder.",
                                {{"file", path}}),
                       caption);
            name_.setFocus();
            return;
        }
        if (auto real = resolvePath(path))
            path = *real;
        if (options_.overwritePrompt && fileExists(path) &&
            messageBox(
                *system(), this,
                trFormat("{file} already exists.\nDo you want to replace it?", {{"file", path}}),
                caption, MessageBoxButtons::YesNo) != kResultYes) {
            name_.setFocus();
            return;
        }
    }
    result_ = path;
    endDialog(kResultOk);
}

bool FileDialog::onCommand(const Command& c) {
    switch (c.id) {
    case kFileListId:
        if (c.code == kListBoxSelChange || c.code == kListBoxDoubleClick)
            name_.setText(files_.getText(files_.currentSelection()));
        if (c.code == kListBoxDoubleClick)
            tryAccept();
        return true;
    case kFolderListId:
        if (c.code == kListBoxDoubleClick) {
            std::string f = folders_.getText(folders_.currentSelection());
            enterFolder(f == kUp ? parentFolder(current_) : joinPath(current_, f));
        }
        return true;
    case kTypeListId:
        if (c.code == kListBoxSelChange) {
            typed_.reset();
            fillLists();
        }
        return true;
    case kNameId:
        return true;
    case kResultOk:
        tryAccept();
        return true;
    default:
        return Dialog::onCommand(c);
    }
}

bool FileDialog::onDialogKey(int key) {
    if (key == 0x0D && folders_.hasFocus() && folders_.currentSelection() >= 0) {
        std::string f = folders_.getText(folders_.currentSelection());
        enterFolder(f == kUp ? parentFolder(current_) : joinPath(current_, f));
        return true;
    }
    return Dialog::onDialogKey(key);
}

std::optional<std::string> runFileDialog(WindowSystem& system, Window* owner,
                                         const FileDialogOptions& options) {
    OwnedWindow<FileDialog> d(options);
    if (d.doModal(system, owner) != kResultOk)
        return std::nullopt;
    return d.path();
}

} // namespace platform
