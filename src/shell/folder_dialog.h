#pragma once
// The title's folder dialog: the platform's folder dialog with the hooks
// handed to it, and the chooser that start-up asks for a folder.

#include "platform/ui/folder_dialog.h"
#include "shell/folder_chooser.h"

namespace platform {
class WindowSystem;
class Window;
} // namespace platform

class CFolderDialog : public platform::FolderDialog, private CFolderDialogControls {
public:
    explicit CFolderDialog(CFolderDialogHooks& hooks) : hooks_(hooks) {}

    void SetTitle(std::string_view text) { setTitle(text); }
    void SetInitialFolder(std::string_view folder) { setInitialFolder(folder); }
    void SetFlags(uint32_t flags) { setFlags(flags); }
    // 1 when a folder was chosen, otherwise another value.
    int DoModal(platform::WindowSystem& system, platform::Window* owner);
    const std::string& GetFolder() const { return folder(); }

    // CFolderDialogControls
    void EnableOK(bool enable) override { enableOK(enable); }
    void SetStatusText(std::string_view text) override { setStatusText(text); }
    void SetSelection(std::string_view folder) override { setSelection(folder); }
    void PressOK() override { pressOK(); }

protected:
    void onInitialized() override { hooks_.OnInitialized(*this); }
    void onFolderChange(const std::string& folder) override {
        hooks_.OnFolderChange(*this, folder);
    }
    void onDeviceArrival(const std::string& root) override { hooks_.OnDeviceArrival(*this, root); }

private:
    CFolderDialogHooks& hooks_;
};

// Runs a CFolderDialog owned by the program's main window, or by none
// before the main frame exists.
class CPlatformFolderChooser : public CFolderChooser {
public:
    explicit CPlatformFolderChooser(platform::WindowSystem& system) : system_(system) {}
    std::optional<std::string> ChooseFolder(const CFolderRequest& request,
                                            CFolderDialogHooks& hooks) override;

private:
    platform::WindowSystem& system_;
};
