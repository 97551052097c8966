// The keys that every screen shares: one way back, one way out of a panel,
// one way into the tool box, whatever the screen.

#include "platform/backend/keys.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/window_system.h"
#include "shell/context_window.h"
#include "shell/screen_panel.h"
#include "shell/tool_box.h"

namespace {

CToolBox* toolBoxOf(platform::Window& screen) {
    return dynamic_cast<CToolBox*>(screen.findChild(CToolBox::kWindowId));
}

// Topmost first, so that a panel opened from another closes before it.
CScreenPanel* topOpenPanel(platform::Window& screen) {
    const auto& kids = screen.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (!(*it)->isVisible())
            continue;
        if (auto* panel = dynamic_cast<CScreenPanel*>(*it); panel && panel->IsPanelOpen())
            return panel;
    }
    return nullptr;
}

// Edit fields and lists use Backspace themselves.
bool focusTakesBackspace(platform::Window& screen) {
    platform::WindowSystem* ui = screen.system();
    platform::Window* focus = ui ? ui->focus() : nullptr;
    return focus && focus->isDescendantOf(&screen) &&
           (dynamic_cast<platform::Edit*>(focus) || dynamic_cast<platform::ListBox*>(focus));
}

} // namespace

bool CContextWindow::onKeyDown(int key) {
    // The keyboard may rest on a screen that is covered.
    if (!IsCurrent() || !isShown())
        return false;
    switch (key) {
    case platform::kKeyEscape:
        return CloseTopPanel() || GoBackFromKeyboard();
    case platform::kKeyBackspace:
        return !focusTakesBackspace(*this) && GoBackFromKeyboard();
    case platform::kKeyF10:
    case platform::kKeyMenu:
        return OpenToolBoxFromKeyboard();
    default:
        return false;
    }
}

bool CContextWindow::CloseTopPanel() {
    CScreenPanel* panel = topOpenPanel(*this);
    if (!panel)
        return false;
    panel->ClosePanel();
    return true;
}

bool CContextWindow::GoBackFromKeyboard() {
    CToolBox* box = toolBoxOf(*this);
    if (!box)
        return false;
    // The very command BACK sends; this screen may be gone after it.
    box->send({platform::kMsgCommand, platform::makeParam(uint16_t(CToolBox::kBack), 0)});
    return true;
}

bool CContextWindow::OpenToolBoxFromKeyboard() {
    CToolBox* box = toolBoxOf(*this);
    if (!box)
        return false;
    box->OpenFromKeyboard();
    return true;
}
