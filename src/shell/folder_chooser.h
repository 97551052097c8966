#pragma once
// The modal folder chooser as start-up sees it. The window part wraps the
// toolkit's folder dialog in a CFolderChooser; tests give a fake.

#include <optional>
#include <string>
#include <string_view>

// What a hook may do to the open dialog.
class CFolderDialogControls {
public:
    virtual ~CFolderDialogControls() = default;
    virtual void EnableOK(bool enable) = 0;
    virtual void SetStatusText(std::string_view text) = 0;
    // Selects a folder in the dialog (the dialog then reports the change).
    virtual void SetSelection(std::string_view folder) = 0;
    // Presses OK on the learner's behalf, as a posted command of button 1:
    // the dialog ends with the folder then selected.
    virtual void PressOK() = 0;
};

// Called by the dialog while it is open.
class CFolderDialogHooks {
public:
    virtual ~CFolderDialogHooks() = default;
    // The dialog is ready (it has already selected its initial folder).
    virtual void OnInitialized(CFolderDialogControls&) {}
    // The learner (or SetSelection) moved to another folder.
    virtual void OnFolderChange(CFolderDialogControls&, std::string_view) {}
    // A volume arrived: `root` is the folder of the lowest drive letter that
    // the arrival report names.
    virtual void OnDeviceArrival(CFolderDialogControls&, std::string_view) {}
};

struct CFolderRequest {
    std::string title;
    std::string initialFolder;
    bool showStatusText = false; // flag bit 0 of the folder dialog
};

class CFolderChooser {
public:
    virtual ~CFolderChooser() = default;
    // Runs the dialog modally; the chosen folder, or nullopt when cancelled.
    virtual std::optional<std::string> ChooseFolder(const CFolderRequest& request,
                                                    CFolderDialogHooks& hooks) = 0;
};
