// The frame's system menu: its items greyed by the frame's state, opened
// with Alt+Space, and the system commands they give.

#include "platform/ui/keyboard_tracking.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window_system.h"
#include "shell/shell_main_frame.h"

namespace {

// The smallest frame that Size leaves: a caption bar and a little of the screen.
constexpr platform::Size kMinimumFrame{160, 80};

} // namespace

bool CShellMainFrame::framedByDesktop() const {
    return ui_.backend().framesMainWindow() && !fullScreen_;
}

bool CShellMainFrame::IsSystemMenuItemEnabled(int id) const {
    // Full screen, the window's place and size are out of the learner's reach.
    switch (id & 0xFFF0) {
    case platform::kSysRestore:
        return minimized_ || (!fullScreen_ && maximized_);
    case platform::kSysMove:
        return !fullScreen_ && !maximized_ && !minimized_;
    case platform::kSysSize:
    case platform::kSysMaximize:
        // The desktop's window shows the whole screen at a whole scale: its
        // size is the desktop's to change, with its own border and buttons.
        return !fullScreen_ && !maximized_ && !minimized_ && !framedByDesktop();
    case platform::kSysMinimize:
        return !minimized_;
    default:
        return true;
    }
}

int CShellMainFrame::OpenSystemMenu() {
    if (!exists())
        return 0;
    std::vector<platform::MenuItem> items;
    for (const SystemMenuItem& item : systemMenu_)
        items.push_back({item.id, item.text, item.id == 0 || IsSystemMenuItemEnabled(item.id)});
    platform::OwnedWindow<platform::PopupMenu> menu;
    openMenu_ = &menu;
    int chosen = menu.track(ui_, this, clientToScreen({0, 0}), std::move(items));
    openMenu_ = nullptr;
    if (chosen != 0 && exists())
        send({platform::kMsgSysCommand, uint64_t(chosen)});
    return chosen;
}

bool CShellMainFrame::onSysCommand(int command, int64_t param) {
    int id = command & 0xFFF0;
    if (id == platform::kSysKeyMenu) {
        OpenSystemMenu();
        return true;
    }
    if (id == kCommandAbout) {
        send({platform::kMsgCommand, platform::makeParam(uint16_t(kCommandAbout), 0)});
        return true;
    }
    // A command from the keyboard or elsewhere obeys the greying as the menu does.
    if (!IsSystemMenuItemEnabled(id))
        return true;
    switch (id) {
    case platform::kSysRestore:
        restore();
        return true;
    case platform::kSysMinimize:
        minimize();
        return true;
    case platform::kSysMaximize:
        maximize();
        return true;
    case platform::kSysMove:
        platform::trackWindowByKeyboard(*this, platform::KeyboardTrack::Move);
        return true;
    case platform::kSysSize:
        platform::trackWindowByKeyboard(*this, platform::KeyboardTrack::Size, kMinimumFrame);
        return true;
    case platform::kSysClose:
        // As the main menu's exit: the frame closes once this handler is done.
        post({platform::kMsgClose});
        return true;
    default:
        return Window::onSysCommand(command, param);
    }
}

void CShellMainFrame::CloseSystemMenu() {
    if (openMenu_)
        openMenu_->cancel();
}

void CShellMainFrame::maximize() {
    if (!minimized_ && !maximized_)
        normal_ = rect();
    minimized_ = false;
    maximized_ = true;
    platform::Size d = ui_.metrics().desktop;
    move(frameRectFor({0, ui_.metrics().captionHeight, d.cx, d.cy}));
}

void CShellMainFrame::restore() {
    if (minimized_) {
        // Back to the state it was minimised from.
        minimized_ = false;
        return;
    }
    if (maximized_) {
        maximized_ = false;
        move(normal_);
    }
}
