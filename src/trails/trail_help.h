#pragma once
// The trail editor's help: a modal dialog with the text "trailsave.ind"
// from the disc in a read-only rich text view, and an OK button.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/web/rich_text_view.h"

class CTrailHelp : public platform::Dialog {
public:
    static constexpr const char* kCaption = "Βοήθεια για την Αποθήκευση Ίχνους ";
    static constexpr const char* kTextFile = "trailsave.ind";
    static constexpr int kTextId = 32769;
    static constexpr platform::Rect kTextRect{25, 40, 300, 250};

    // Shows the dialog until OK; the dialog's result, or -1 when it could
    // not be made.
    int Run(platform::WindowSystem& system, platform::Window* owner);

    platform::RichTextView& Text() { return text_; }

    std::string automationKind() const override { return "help"; }

private:
    platform::RichTextView text_;
    platform::Button ok_;
};
