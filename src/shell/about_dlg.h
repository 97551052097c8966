#pragma once
// The about box of the frame's system menu: the title's credits, streamed
// from "credits.ind" into a read-only rich text pane, and an OK button.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/web/rich_text_view.h"

#include <memory>

class CAboutDlg : public platform::Dialog {
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kCreditsId = 32769;
    static constexpr const char* kCaption = "About Religion";
    static constexpr const char* kCreditsFile = "credits.ind";

    CAboutDlg() = default;

    // Shows the box modally over `owner` until OK; the dialog's result, or
    // -1 when it could not be made.
    int DoModal(platform::WindowSystem& system, platform::Window* owner);

    // The credits pane; none until the box opens.
    platform::RichTextView* Credits() const { return credits_.get(); }

    std::string automationKind() const override { return "about"; }
    std::string automationText() const override;

protected:
    void onInitDialog() override;

private:
    std::unique_ptr<platform::RichTextView> credits_;
    std::unique_ptr<platform::Button> ok_;
};

// The application's about command: the box, shown and then destroyed.
void ShowAboutBox(platform::WindowSystem& system);
