#include "shell/folder_dialog.h"

#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"

int CFolderDialog::DoModal(platform::WindowSystem& system, platform::Window* owner) {
    return doModal(system, owner) == platform::kResultOk ? 1 : 2;
}

std::optional<std::string> CPlatformFolderChooser::ChooseFolder(const CFolderRequest& request,
                                                                CFolderDialogHooks& hooks) {
    platform::OwnedWindow<CFolderDialog> dialog(hooks);
    dialog.SetTitle(request.title);
    dialog.SetInitialFolder(request.initialFolder);
    dialog.SetFlags(request.showStatusText ? platform::FolderDialog::kShowStatus : 0);
    if (dialog.DoModal(system_, system_.mainWindow()) != 1)
        return std::nullopt;
    return dialog.GetFolder();
}
