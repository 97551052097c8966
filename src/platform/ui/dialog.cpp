#include "platform/ui/dialog.h"

#include "platform/ui/button.h"
#include "platform/ui/window_system.h"

namespace platform {

bool Dialog::createDialog(WindowSystem& system, Window* owner, std::string_view caption,
                          Size clientSize) {
    const ScreenMetrics& m = system.metrics();
    Size outer{clientSize.cx + 2 * m.dialogFrameWidth,
               clientSize.cy + 2 * m.dialogFrameHeight + m.captionHeight};
    Point at{(m.desktop.cx - outer.cx) / 2, (m.desktop.cy - outer.cy) / 2};
    setBackground(rgb(192, 192, 192));
    return createTopLevel(system, Rect::fromSize({std::max(at.x, 0), std::max(at.y, 0)}, outer),
                          kStylePopup | kStyleCaption | kStyleClipChildren, caption, 0, owner);
}

int Dialog::runModal() {
    return exists() ? system()->runModal(*this) : -1;
}

void Dialog::endDialog(int result) {
    if (exists())
        system()->endModal(*this, result);
}

int Dialog::defaultCommand() const {
    for (Window* c : children())
        if (auto* b = dynamic_cast<Button*>(c); b && b->isDefault() && b->isEnabled())
            return b->id();
    return 0;
}

bool Dialog::onCommand(const Command& c) {
    switch (c.id) {
    case kResultOk:
    case kResultCancel:
    case kResultYes:
    case kResultNo:
        endDialog(c.id);
        return true;
    default:
        return false;
    }
}

bool Dialog::onDialogKey(int key) {
    int command = 0;
    if (key == 0x0D)
        command = defaultCommand();
    else if (key == 0x1B)
        command = cancelCommand();
    else
        return false;
    if (command)
        send({kMsgCommand, makeParam(uint16_t(command), 0)});
    return true;
}

} // namespace platform
