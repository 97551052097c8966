#pragma once
// Message boxes: a caption, a text of one or more lines (UTF-8, Greek
// included) and a row of buttons, centred on the screen, modal over the
// owner. Enter chooses the default (first) button; Escape chooses OK in an
// OK box and No in a Yes/No box, the answer that changes nothing.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class WindowSystem;

enum class MessageBoxButtons { Ok, OkCancel, YesNo };

class MessageBox : public Dialog {
public:
    MessageBox();
    bool createBox(WindowSystem& system, Window* owner, std::string_view text,
                   std::string_view caption, MessageBoxButtons buttons);
    const std::string& message() const { return message_; }

    std::string automationKind() const override { return "message"; }
    std::string automationText() const override { return message_; }
    std::string spokenText() const override { return message_; }

protected:
    int cancelCommand() const override;
    void onPaint(DeviceContext& dc, const Rect& area) override;

private:
    std::string message_;
    MessageBoxButtons kind_ = MessageBoxButtons::Ok;
    Rect textRect_;
    std::vector<std::unique_ptr<Button>> buttons_;
};

// Shows a message box and returns the button chosen (kResultOk, kResultCancel,
// kResultYes or kResultNo); an empty caption reads "Error", as the system's own does.
int messageBox(WindowSystem& system, Window* owner, std::string_view text,
               std::string_view caption = {}, MessageBoxButtons buttons = MessageBoxButtons::Ok);

} // namespace platform
