#include "shell/tool_box.h"

#include "platform/backend/keys.h"
#include "platform/ui/window_system.h"
#include "shell/content_location.h"
#include "shell/context_window.h"
#include "shell/dialog_registry.h"
#include "shell/page_export.h"
#include "shell/shell_main_frame.h"

#include <string>

using platform::Rect;

namespace {

struct ToolButton {
    const char* name;
    int id;
    Rect place; // inside the open strip
};

// In the order the buttons are kept; kRevealOrder says which shows when.
constexpr ToolButton kButtons[CToolBox::kButtonCount] = {
    {"EXPORT", CToolBox::kExport, {193, 0, 193 + 84, 0 + 26}},
    {"BACK", CToolBox::kBack, {104, 0, 104 + 88, 0 + 25}},
    {"MENU", CToolBox::kMenu, {279, 0, 279 + 74, 0 + 25}},
    {"GLOSSARY", CToolBox::kGlossary, {355, 0, 355 + 92, 0 + 27}},
    {"TRAILSAVE", CToolBox::kTrailSave, {450, 0, 450 + 99, 0 + 26}},
    {"INDEX", CToolBox::kIndex, {551, 0, 551 + 87, 0 + 28}},
};
// BACK first, then the rest from left to right.
constexpr int kRevealOrder[CToolBox::kButtonCount] = {1, 0, 2, 3, 4, 5};

constexpr Rect kTabPlace{0, 0, 102, 29};

// A tool button: Escape on it folds its strip up, as on the strip itself.
class CToolButton : public CCUIButton {
public:
    using CCUIButton::CCUIButton;

protected:
    bool onKeyDown(int key) override {
        if (key == platform::kKeyEscape)
            if (auto* box = dynamic_cast<CToolBox*>(parent()); box && box->IsOpen()) {
                box->Close();
                return true;
            }
        return CCUIButton::onKeyDown(key);
    }
};

} // namespace

CToolBox::CToolBox(const Rect& closed, const Rect& open) : closedRect_(closed), openRect_(open) {}

void CToolBox::SetRects(const Rect& closed, const Rect& open) {
    closedRect_ = closed;
    openRect_ = open;
}

bool CToolBox::Create(platform::Window& owner) {
    if (!exists() &&
        !create(owner, closedRect_, platform::kStyleChild | platform::kStyleVisible, kWindowId))
        return false;
    createButtons();
    return true;
}

void CToolBox::createButtons() {
    // Without its layout the strip has no buttons: it still opens and closes,
    // but offers nothing that the screen's own look does not account for.
    if (!layout_.Load(ResolveContentPath("toolbox.cui")))
        return;
    layout_.SetTransparentColour(kTransparent, 0);
    hasTab_ = layout_.FindRect("TOOLBOX", tab_) && layout_.FindRect("TOOLBOX_HI", tabOpen_);
    for (int i = 0; i < kButtonCount; ++i) {
        if (buttons_[i])
            continue;
        const std::string name = kButtons[i].name;
        const std::string pressed = name + "_HI";
        const std::string hover = name + "_MID";
        auto button = std::make_unique<CToolButton>(&layout_);
        // A layout without the hover look still gives a working button.
        CCUIRect probe;
        const char* hoverName = layout_.FindRect(hover, probe) ? hover.c_str() : nullptr;
        if (button->CreateNamed(*this, kButtons[i].id, name, pressed, nullptr, hoverName))
            buttons_[i] = std::move(button);
    }
    open_ = false;
    collapseButtons();
}

void CToolBox::collapseButtons() {
    for (int i = 0; i < kButtonCount; ++i) {
        platform::Window* b = buttonWindow(i);
        if (!b)
            continue;
        b->move(Rect{0, 0, 0, 0}, false);
        b->hide();
    }
    revealStep_ = 0;
}

platform::Window* CToolBox::buttonWindow(int i) {
    return buttons_[i].get();
}

CCUIButton* CToolBox::GetButton(int id) {
    for (int i = 0; i < kButtonCount; ++i)
        if (kButtons[i].id == id)
            return buttons_[i].get();
    return nullptr;
}

void CToolBox::Open() {
    if (open_ || !exists())
        return;
    move(openRect_, true);
    for (int i = 0; i < kButtonCount; ++i)
        if (platform::Window* b = buttonWindow(i))
            b->move(kButtons[i].place, false);
    setTimer(kTimerReveal, kRevealMs);
    // The pointer may already have left the strip in the same motion that
    // opened it, and then no move reaches it again: watch from the start.
    setTimer(kTimerLeave, kLeaveMs);
    open_ = true;
}

void CToolBox::OpenFromKeyboard() {
    if (!exists())
        return;
    platform::WindowSystem* ui = system();
    platform::Window* focus = ui ? ui->focus() : nullptr;
    if (!focus || !focus->isDescendantOf(this))
        focusBefore_ = platform::WeakWindow<>(focus);
    Open();
    // The pointer is elsewhere: only its passing over the strip starts the
    // watch that folds it up.
    killTimer(kTimerLeave);
    hoverPending_ = false;
    killTimer(kTimerReveal);
    // The owner and the strip draw their part of the open strip first, as
    // they have by the time the timer shows the buttons.
    if (platform::Window* owner = parent())
        owner->update();
    update();
    while (revealStep_ < kButtonCount)
        revealNext();
    killTimer(kTimerReveal);
    keyboardOpened_ = true;
    for (int slot : kRevealOrder) {
        platform::Window* b = buttonWindow(slot);
        if (b && b->isVisible() && b->isEnabled()) {
            b->setFocus();
            break;
        }
    }
}

void CToolBox::giveFocusBack() {
    platform::WindowSystem* ui = system();
    platform::Window* focus = ui ? ui->focus() : nullptr;
    if (!focus || !focus->isDescendantOf(this))
        return;
    platform::Window* before = focusBefore_.get();
    ui->setFocus(before && before->isShown() && !before->isDescendantOf(this) ? before : nullptr);
}

void CToolBox::Close() {
    if (!open_ || !exists())
        return;
    open_ = false;
    keyboardOpened_ = false;
    killTimer(kTimerReveal);
    giveFocusBack();
    collapseButtons();
    move(closedRect_, false);
    // The owner draws again what the open strip covered.
    if (platform::Window* owner = parent()) {
        owner->invalidate(openRect_, true);
        owner->update();
    }
    invalidate();
}

void CToolBox::Toggle() {
    if (open_)
        Close();
    else
        Open();
}

void CToolBox::revealNext() {
    killTimer(kTimerReveal);
    if (revealStep_ >= kButtonCount)
        return;
    ++revealStep_;
    if (platform::Window* b = buttonWindow(kRevealOrder[revealStep_ - 1])) {
        b->show();
        b->invalidate();
        b->update();
    }
    if (revealStep_ < kButtonCount)
        setTimer(kTimerReveal, kRevealMs);
}

bool CToolBox::onEraseBackground(platform::DeviceContext& dc) {
    if (hasTab_)
        layout_.Draw(dc, kTabPlace, open_ ? tabOpen_ : tab_, nullptr, 0);
    else // a plain face, so that the strip without its picture can be found
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(192, 192, 192)));
    return true;
}

void CToolBox::onMouseMove(platform::Point, uint32_t) {
    if (open_) {
        setTimer(kTimerLeave, kLeaveMs);
        hoverPending_ = true;
    } else if (!hoverPending_) {
        setTimer(kTimerHover, kHoverMs);
        hoverPending_ = true;
    }
}

void CToolBox::onLeftUp(platform::Point, uint32_t) {
    Toggle();
}

void CToolBox::onTimer(uint32_t id) {
    switch (id) {
    case kTimerHover:
        killTimer(kTimerHover);
        hoverPending_ = false;
        if (!open_)
            Open();
        break;
    case kTimerLeave: {
        platform::WindowSystem* ui = system();
        if (ui && !screenRect().contains(ui->cursorPos())) {
            killTimer(kTimerHover);
            killTimer(kTimerReveal);
            hoverPending_ = false;
            if (open_)
                Close();
            // Closed, with the pointer away: nothing left to watch until the
            // strip is entered again, so the loop can stay idle.
            killTimer(kTimerLeave);
        }
        break;
    }
    case kTimerReveal:
        revealNext();
        break;
    default:
        break;
    }
}

bool CToolBox::onCommand(const platform::Command& c) {
    switch (c.id) {
    case kExport:
        if (platform::WindowSystem* ui = system())
            ExportPageOnView(*ui);
        return true;
    case kBack:
        CContextWindow::GoBack();
        return true;
    case kMenu:
        if (CShellMainFrame* frame = CShellMainFrame::Instance())
            frame->GoBackTo("CMainMenu");
        return true;
    case kGlossary:
        if (platform::WindowSystem* ui = system())
            CDialogRegistry::Global().DoModal("CPopGloss", *ui, topLevel());
        return true;
    case kTrailSave:
    case kIndex:
        // A strip the keyboard opened has no pointer to fold it up behind
        // the learner.
        if (keyboardOpened_)
            Close();
        CContextWindow::SwitchTo(c.id == kTrailSave ? "CTrailSaveEdit" : "CIndexContext");
        return true;
    default:
        return false;
    }
}
