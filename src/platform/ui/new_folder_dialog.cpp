#include "platform/ui/new_folder_dialog.h"

#include "platform/base/i18n.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"

namespace platform {

bool NewFolderDialog::createNewFolder(WindowSystem& system, Window* owner) {
    Rect client = dialogRect(0, 0, 180, 62);
    if (!createDialog(system, owner, tr("New Folder"), {client.width(), client.height()}))
        return false;
    if (!label_.createStatic(*this, -1, tr("Name:"), dialogRect(7, 7, 166, 9)) ||
        !name_.createEdit(*this, kNameId, dialogRect(7, 18, 166, 13)) ||
        !ok_.createButton(*this, kResultOk, tr("OK"), dialogRect(69, 40, 50, 14),
                          kStyleVisible | kButtonDefault) ||
        !cancel_.createButton(*this, kResultCancel, tr("Cancel"), dialogRect(123, 40, 50, 14)))
        return false;
    applyDialogFont();
    ok_.enable(false);
    centerOnOwner();
    name_.setFocus();
    return true;
}

bool NewFolderDialog::onCommand(const Command& c) {
    if (c.id == kNameId && c.code == kEditChange) {
        ok_.enable(!name_.text().empty());
        return true;
    }
    if (c.id == kResultOk) {
        // Enter reaches here even while OK is disabled.
        if (name_.text().empty())
            return true;
        result_ = name_.text();
    }
    return Dialog::onCommand(c);
}

std::optional<std::string> askNewFolderName(WindowSystem& system, Window* owner) {
    OwnedWindow<NewFolderDialog> d;
    if (!d.createNewFolder(system, owner) || d.runModal() != kResultOk)
        return std::nullopt;
    return d.name();
}

} // namespace platform
