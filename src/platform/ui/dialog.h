#pragma once
// A modal dialog: a captioned top-level window over its owner, run in a
// nested loop. Enter presses the default button and Escape cancels; the
// buttons' commands end the dialog with their identifier as the result.

#include "platform/ui/window.h"

#include <string>

namespace platform {

class Dialog : public Window {
public:
    // Creates the window (hidden) centred on the screen, with a client area
    // of `clientSize`, owned by the top-level window of `owner`.
    bool createDialog(WindowSystem& system, Window* owner, std::string_view caption,
                      Size clientSize);
    // Shows it and runs it until endDialog; returns the result.
    int runModal();
    void endDialog(int result);

    // What the automation reports for the modal on view.
    virtual std::string automationKind() const { return "dialog"; }
    virtual std::string automationText() const { return {}; }

protected:
    // The command of the default button, or 0 when there is none.
    virtual int defaultCommand() const;
    // Escape's command; 0 ignores the key.
    virtual int cancelCommand() const { return kResultCancel; }
    bool onCommand(const Command& c) override;
    bool onDialogKey(int key) override;
    void onClose() override { endDialog(kResultCancel); }
};

} // namespace platform
