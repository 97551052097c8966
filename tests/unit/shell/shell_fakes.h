#pragma once
// Stand-ins for the windows and volumes that start-up talks to.

#include "shell/folder_chooser.h"
#include "shell/message_boxes.h"
#include "shell/volume_table.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shelltest {

class FakeVolumes : public CVolumeTable {
public:
    void Add(char letter, std::string root, int type = kCdRom) {
        drives[letter] = {std::move(root), type};
    }
    int GetDriveType(char letter) const override {
        asked.push_back(letter);
        auto it = drives.find(letter);
        return it == drives.end() ? kNoRootDir : it->second.type;
    }
    std::optional<std::string> GetDriveRoot(char letter) const override {
        auto it = drives.find(letter);
        return it == drives.end() ? std::nullopt : std::optional(it->second.root);
    }
    struct Drive {
        std::string root;
        int type;
    };
    std::map<char, Drive> drives;
    mutable std::vector<char> asked;
};

class RecordingMessages : public CMessageBoxes {
public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// A folder dialog driven by a script that plays the learner. Like the real
// one it selects its initial folder when it opens, reports each selection to
// the hooks, and lets the learner press OK only while OK is enabled.
class FakeFolderDialog : public CFolderChooser, public CFolderDialogControls {
public:
    using Learner = std::function<void(FakeFolderDialog&)>;
    explicit FakeFolderDialog(Learner learner = {}) : learner_(std::move(learner)) {}

    std::optional<std::string> ChooseFolder(const CFolderRequest& r,
                                            CFolderDialogHooks& hooks) override {
        ++runs;
        request = r;
        hooks_ = &hooks;
        ended_ = false;
        accepted_ = false;
        if (onOpen)
            onOpen();
        if (!r.initialFolder.empty())
            SetSelection(r.initialFolder);
        hooks.OnInitialized(*this);
        if (learner_ && !ended_)
            learner_(*this);
        hooks_ = nullptr;
        if (accepted_)
            return selection;
        return std::nullopt;
    }

    // The learner's acts.
    void Select(const std::string& folder) { SetSelection(folder); }
    bool ClickOK() {
        if (!okEnabled || ended_)
            return false;
        ended_ = accepted_ = true;
        return true;
    }
    void Cancel() { ended_ = true; }
    void Arrive(const std::string& root) {
        if (hooks_ && !ended_)
            hooks_->OnDeviceArrival(*this, root);
    }
    bool Ended() const { return ended_; }

    // What the hooks may do.
    void EnableOK(bool enable) override { okEnabled = enable; }
    void SetStatusText(std::string_view text) override { status = text; }
    void SetSelection(std::string_view folder) override {
        selection = folder;
        if (hooks_)
            hooks_->OnFolderChange(*this, folder);
    }
    void PressOK() override { ended_ = accepted_ = true; }

    int runs = 0;
    CFolderRequest request;
    std::string selection;
    std::string status;
    bool okEnabled = true;
    std::function<void()> onOpen;

private:
    Learner learner_;
    CFolderDialogHooks* hooks_ = nullptr;
    bool ended_ = false;
    bool accepted_ = false;
};

} // namespace shelltest
