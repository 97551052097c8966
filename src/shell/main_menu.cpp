#include "shell/main_menu.h"

#include "platform/gfx/color.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

#include <string>

namespace {

constexpr platform::Rect kScreenRect{0, 0, 640, 480};

CReligionApp* religionApp() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

} // namespace

bool CMainMenu::CreateContext(const CContextParam&) {
    bool created = false;
    if (layout_.Load(ResolveContentPath(kLayoutFile)) && CreateChild({}, 0, kScreenRect, 0)) {
        created = true;
        for (size_t i = 0; i < kButtons.size(); ++i) {
            const Entry& e = kButtons[i];
            CCUIButton& b = buttons_[i];
            b.SetLayout(&layout_);
            std::string hi = std::string(e.name) + "_HI";
            std::string mid = std::string(e.name) + "_MID";
            // A look missing from the layout leaves that button out.
            if (!b.CreateNamed(*this, e.command, e.name, hi, nullptr, mid.c_str()))
                continue;
            CCUIRect at;
            if (layout_.FindRect(e.name, at))
                b.MoveTo(at.GetRect(), true);
            b.show();
        }
    }
    // Published whatever happened above, so nothing of the menu goes into a trail.
    if (CReligionApp* app = religionApp()) {
        app->currentSlideName = "blank";
        app->currentSlideNumber = 1;
    }
    return created;
}

const CCUIButton* CMainMenu::Button(int command) const {
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i].command == command && buttons_[i].exists())
            return &buttons_[i];
    return nullptr;
}

bool CMainMenu::onCommand(const platform::Command& c) {
    CReligionApp* app = religionApp();
    auto resetSelection = [app] {
        if (!app)
            return;
        app->religion = app->religion2 = app->theme = app->issue = 0;
        app->slide = app->slide2 = 1;
    };
    switch (c.id) {
    case kAspects:
        resetSelection();
        SwitchTo("CAspectsMenu");
        break;
    case kContemp:
        resetSelection();
        SwitchTo("CIssuesMatrix");
        break;
    case kVisit:
        SwitchTo("CVisitMenu");
        break;
    case kQuiz:
        SwitchTo("CQuizMenu");
        break;
    case kTutorial:
        SwitchTo("CTutorial");
        break;
    case kIndex:
        SwitchTo("CIndexContext");
        break;
    case kExit:
        // The frame closes as on any other close, writing its settings.
        if (CShellMainFrame* frame = CShellMainFrame::Instance())
            frame->postCommand(CShellMainFrame::kCommandAppExit, 0);
        break;
    default:
        break;
    }
    return true;
}

bool CMainMenu::onEraseBackground(platform::DeviceContext& dc) {
    if (layout_.IsLoaded())
        layout_.DrawNamed(dc, kScreenRect, "backdrop", nullptr, 0);
    else
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}

void RegisterMainMenuScreens() {
    RegisterContext<CMainMenu>("CMainMenu");
}
