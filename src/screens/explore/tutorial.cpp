#include "screens/explore/tutorial.h"

#include "platform/media/media_errors.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"
#include "toolkit/cui_item.h"

#include <algorithm>
#include <string>

using platform::Rect;

namespace {

CReligionApp* tutorialApp() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

// Nothing of the tutorial can go into a trail.
void publishBlankSlide() {
    if (CReligionApp* app = tutorialApp()) {
        app->currentSlideName = "blank";
        app->currentSlideNumber = 1;
    }
}

// The tutorial shows no page: the tool box's EXPORT has nothing to offer,
// whatever a screen left on view before published.
void publishNoPage() {
    if (CReligionApp* app = tutorialApp())
        app->currentPageName.clear();
}

} // namespace

CTutorial::CTutorial() : script_(ContentLocation()) {
    for (CCUIButton& b : buttons_)
        b.SetLayout(&layout_);
}

void CTutorial::LoadLayout() {
    layout_.Load(ResolveContentPath(kLayout));
}

bool CTutorial::CreateContext(const CContextParam&) {
    publishNoPage();
    LoadLayout();
    script_.Open(ResolveContentPath(kScript));
    if (const auto* options = layout_.FindItem<CCUIInteger>("options"))
        options_ = options->GetValue();
    // The rotation indexes the buttons: keep it within them.
    options_ = std::clamp(options_, 1, kButtonCount);
    CCUIRect show;
    if (layout_.FindRect("show", show))
        show_ = show;
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    for (int k = 0; k < kButtonCount; ++k) {
        const std::string name = "but" + std::to_string(k + 1);
        const std::string down = name + "d";
        // A button beyond the rotation has no show to play: it is disabled,
        // and looks it (its own picture dimmed, not the highlighted one).
        const bool live = k < options_;
        CCUIButton& button = buttons_[size_t(k)];
        if (!button.CreateNamed(*this, kFirstShowCommand + k, name, down,
                                live ? down.c_str() : nullptr))
            return false;
        if (!live)
            button.enable(false);
    }
    toolBox_.Create(*this);
    current_ = 0;
    player_.Setup(*this, kPlayerTimer, show_, script_);
    player_.LoadBackdrop();
    ArmStart();
    return true;
}

void CTutorial::ArmStart() {
    startPending_ = true;
    setTimer(kStartTimer, kStartDelayMs);
    setFocus();
}

void CTutorial::Highlight(bool on) {
    buttons_[size_t(current_)].SetState(on ? CCUIButton::kPressed : CCUIButton::kNormal);
}

void CTutorial::StartCurrentShow() {
    player_.Start(current_ + 1);
}

void CTutorial::onTimer(uint32_t id) {
    if (id == kPlayerTimer) {
        player_.Tick();
    } else if (id == kStartTimer && startPending_) {
        killTimer(kStartTimer);
        startPending_ = false;
        Highlight(true);
        StartCurrentShow();
    }
}

bool CTutorial::onCommand(const platform::Command& c) {
    if (c.id == kMenuCommand) {
        if (CShellMainFrame* frame = CShellMainFrame::Instance())
            frame->GoBackTo("CMainMenu");
        return true;
    }
    const int k = c.id - kFirstShowCommand;
    if (k < 0 || k >= kButtonCount)
        return false;
    if (k >= options_)
        return true; // no show of the rotation: nothing to start or stop
    if (startPending_) {
        killTimer(kStartTimer);
        startPending_ = false;
    }
    Highlight(false);
    current_ = k;
    Highlight(true);
    invalidate();
    update();
    StartCurrentShow();
    return true;
}

int64_t CTutorial::onMessage(const platform::Message& m) {
    if (m.id == platform::kMediaNotifyMessage) {
        NarrationEnded(unsigned(m.wParam));
        return 0;
    }
    return CContextWindow::onMessage(m);
}

void CTutorial::NarrationEnded(unsigned code) {
    // Only a narration that played to its end moves the rotation on: a stop
    // reports an abort, and a failing one would otherwise skip through every
    // show at once.
    if (code != platform::kNotifySuccessful || !player_.IsPlaying())
        return;
    Highlight(false);
    if (++current_ >= options_)
        current_ = 0;
    Highlight(true);
    invalidate();
    update();
    StartCurrentShow();
}

void CTutorial::onPaint(platform::DeviceContext& dc, const Rect& area) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(255, 255, 255)));
    publishBlankSlide();
    player_.Paint(dc);
}

void CTutorial::Deactivate() {
    player_.Stop();
    killTimer(kStartTimer);
    startPending_ = false;
    CContextWindow::Deactivate();
}

bool CTutorial::Reactivate() {
    publishNoPage();
    LoadLayout();
    ArmStart();
    return CContextWindow::Reactivate();
}

void CTutorial::onDestroy() {
    player_.Stop();
    CContextWindow::onDestroy();
}

bool RegisterTutorialScreens() {
    return RegisterContext<CTutorial>("CTutorial");
}
