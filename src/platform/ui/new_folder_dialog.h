#pragma once
// The small dialog that asks for the name of a new folder: a name field
// (control 100) and OK, which is enabled only while the field is not empty.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/static_text.h"

#include <optional>

namespace platform {

class NewFolderDialog : public Dialog {
public:
    static constexpr int kNameId = 100;

    bool createNewFolder(WindowSystem& system, Window* owner);
    Edit& nameField() { return name_; }
    Button& okButton() { return ok_; }
    // The name typed when the dialog ended with OK.
    const std::string& name() const { return result_; }

    std::string automationKind() const override { return "new-folder"; }

protected:
    bool onCommand(const Command& c) override;

private:
    StaticText label_;
    Edit name_;
    Button ok_;
    Button cancel_;
    std::string result_;
};

// Asks for a folder name; nullopt when cancelled.
std::optional<std::string> askNewFolderName(WindowSystem& system, Window* owner);

} // namespace platform
