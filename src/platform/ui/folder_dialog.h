#pragma once
// The folder dialog: the learner walks the folder tree (double click or
// Enter on a folder enters it, ".." goes up, a volume in the volume list
// jumps to it) and OK chooses the folder on view. Its owner judges each
// folder through the hooks and may gate OK, show a status line, move the
// dialog to a folder and press OK on the learner's behalf.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/static_text.h"

#include <optional>
#include <string>

namespace platform {

class FolderDialog : public Dialog {
public:
    static constexpr int kFolderLabelId = 0x440;
    static constexpr int kFolderListId = 0x461;
    static constexpr int kVolumeListId = 0x462;
    static constexpr int kNewFolderId = 101;
    static constexpr int kStatusId = 0x3743;
    static constexpr int kTitleId = 0x3742;
    static constexpr uint32_t kShowStatus = 1; // flag bit 0

    FolderDialog();

    void setTitle(std::string_view text) { title_ = std::string(text); }
    void setInitialFolder(std::string_view folder) { initial_ = std::string(folder); }
    void setFlags(uint32_t flags) { flags_ = flags; }

    // Runs the dialog: kResultOk with folder() set when a folder was chosen,
    // otherwise kResultCancel (or -1 when the window could not be made).
    int doModal(WindowSystem& system, Window* owner);
    // The chosen folder: no trailing separator except for the root.
    const std::string& folder() const { return result_; }
    // The folder on view while the dialog runs.
    const std::string& currentFolder() const { return current_; }

    // What the hooks may do while the dialog runs. OK keeps the state asked
    // for here whatever else happens to the dialog.
    void enableOK(bool enable);
    bool isOKEnabled() const { return okWanted_; }
    void setStatusText(std::string_view text);
    // Moves to a folder (an existing one, or the nearest above it) and reports it.
    void setSelection(std::string_view folder);
    // Posts the command of OK, as a click would.
    void pressOK();

    ListBox& folderList() { return folders_; }
    ListBox& volumeList() { return volumes_; }
    Button& okButton() { return ok_; }

    std::string automationKind() const override { return "folder"; }
    std::string automationText() const override { return current_; }
    void automationDetails(JsonObject& out) const override;

protected:
    // The dialog is ready and shows its initial folder.
    virtual void onInitialized() {}
    // The folder on view changed.
    virtual void onFolderChange(const std::string& folder) { (void)folder; }
    // A volume arrived while the dialog was open: `root` is its folder.
    virtual void onDeviceArrival(const std::string& root) { (void)root; }

    void onInitDialog() override;
    bool onCommand(const Command& c) override;
    bool onDialogKey(int key) override;
    bool onDeviceChange(uint32_t event, const DeviceReport* report) override;

private:
    bool build(WindowSystem& system, Window* owner);
    void enterFolder(const std::string& folder);
    void fillFolders();
    void fillVolumes();
    void enterSelected();
    void makeNewFolder();

    std::string title_;
    std::string initial_;
    uint32_t flags_ = 0;
    std::string current_;
    std::string result_;
    bool okWanted_ = true;
    StaticText titleText_;
    StaticText folderLabel_;
    ListBox folders_;
    StaticText volumesLabel_;
    ListBox volumes_;
    StaticText status_;
    Button ok_;
    Button cancel_;
    Button newFolder_;
};

} // namespace platform
