#include "platform/ui/dialog.h"

#include "platform/ui/button.h"
#include "platform/ui/window_system.h"

#include <algorithm>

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
    if (!exists())
        return -1;
    onInitDialog();
    if (initHook && exists())
        initHook(*this);
    if (exists())
        system()->say(spokenText());
    return exists() ? system()->runModal(*this) : -1;
}

Rect Dialog::dialogRect(int x, int y, int cx, int cy) {
    return DialogUnits::standard().toPixels(Rect{x, y, x + cx, y + cy});
}

void Dialog::centerOnOwner() {
    if (!exists())
        return;
    Size desk = system()->metrics().desktop;
    Rect around{0, 0, desk.cx, desk.cy};
    if (Window* o = owner(); o && o->isShown())
        around = o->topLevel()->screenRect();
    Rect r = rect();
    int x = around.left + (around.width() - r.width()) / 2;
    int y = around.top + (around.height() - r.height()) / 2;
    x = std::max(std::min(x, desk.cx - r.width()), 0);
    y = std::max(std::min(y, desk.cy - r.height()), 0);
    move(Rect::fromSize({x, y}, {r.width(), r.height()}));
}

void Dialog::applyDialogFont() {
    for (Window* c : children())
        c->setFont(dialogFont(), false);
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
    // Enter on a focused button is that button's press, as Space is.
    if (Window* f = system() ? system()->focus() : nullptr;
        key == 0x0D && f && f != this && f->isDescendantOf(this) && f->isNavigable() &&
        f->isShown() && f->pressFromKeyboard())
        return true;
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
