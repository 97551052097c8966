#pragma once
// A modal dialog: a captioned top-level window over its owner, run in a
// nested loop. Enter presses the focused button, else the default one; Escape
// cancels; Tab and the arrows move the keyboard among its controls (the
// input router's navigation, confined to the dialog while it runs). The
// buttons' commands end the dialog with their identifier as the result.

#include "platform/ui/dialog_units.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/window.h"

#include <functional>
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

    // Runs after onInitDialog, before the dialog shows: the owner's own
    // initialisation (enabling, filling, selecting).
    std::function<void(Dialog&)> initHook;

    // Pixels of a control placed in dialog units (x, y, width, height) of
    // the dialog font.
    static Rect dialogRect(int x, int y, int cx, int cy);
    // Centres the window on its owner's top-level window when that shows,
    // else on the screen, kept on the screen.
    void centerOnOwner();
    // Gives every child the dialog font.
    void applyDialogFont();

    // What the automation reports for the modal on view.
    virtual std::string automationKind() const { return "dialog"; }
    virtual std::string automationText() const { return {}; }
    // Read aloud as the dialog opens (a message box's message); none by default.
    virtual std::string spokenText() const { return {}; }
    // Fields of its own beside "kind", "title" and "text".
    virtual void automationDetails(JsonObject& out) const { (void)out; }

protected:
    // Called by runModal before the window shows.
    virtual void onInitDialog() {}
    // The command of the default button, or 0 when there is none.
    virtual int defaultCommand() const;
    // Escape's command; 0 ignores the key.
    virtual int cancelCommand() const { return kResultCancel; }
    bool onCommand(const Command& c) override;
    bool onDialogKey(int key) override;
    void onClose() override { endDialog(kResultCancel); }
};

} // namespace platform
