#include "screens/explore/quiz_menu.h"

#include "screens/explore/explore_app.h"
#include "shell/content_location.h"
#include "shell/religion_app.h"

using platform::Rect;

CQuizMenu::CQuizMenu() {
    for (CCUIButton* b : {&test_, &all_})
        b->SetLayout(&layout_);
    for (CCUIButton& b : counts_)
        b.SetLayout(&layout_);
    for (CCUIButton& b : religions_)
        b.SetLayout(&layout_);
}

bool CQuizMenu::CreateButton(CCUIButton& button, int id, const std::string& name) {
    const std::string hover = name + "_MID";
    if (!button.CreateNamed(*this, id, name, name + "_HI", nullptr, hover.c_str()))
        return false;
    // The images lie in the picture's sprite area; the button stands at NAME_POS.
    CCUIRect at;
    if (layout_.FindRect(name + "_POS", at))
        button.MoveTo(at);
    return true;
}

bool CQuizMenu::CreateContext(const CContextParam&) {
    PublishNoPage();
    PublishBlankSlide();
    layout_.Load(ResolveContentPath(kLayout));
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    if (!layout_.IsLoaded())
        return false;
    bool ok = CreateButton(test_, kQuizCmdTest, "TEST") && CreateButton(all_, kQuizCmdAll, "QUIZ");
    const int countIds[] = {kQuizCmd10, kQuizCmd20, kQuizCmd30};
    for (int i = 0; ok && i < 3; ++i)
        ok = CreateButton(counts_[size_t(i)], countIds[i], std::to_string((i + 1) * 10));
    for (int r = kQuizFirstReligion; ok && r <= kQuizLastReligion; ++r)
        ok = CreateButton(religions_[size_t(r - 1)], QuizReligionCommand(r), QuizReligionButton(r));
    if (!ok)
        return false;
    ShowGroups();
    return toolBox_.Create(*this);
}

bool CQuizMenu::Reactivate() {
    // The tool box may have led through screens that published a page.
    PublishNoPage();
    PublishBlankSlide();
    return CContextWindow::Reactivate();
}

void CQuizMenu::ShowGroups() {
    for (CCUIButton& b : religions_)
        b.show(state_.Shown() == CQuizMenuGroup::Religions);
    for (CCUIButton& b : counts_)
        b.show(state_.Shown() == CQuizMenuGroup::Counts);
}

void CQuizMenu::onPaint(platform::DeviceContext& dc, const Rect& area) {
    const Rect screen{0, 0, 640, 480};
    if (!layout_.DrawNamed(dc, screen, "backdrop", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(255, 255, 255)));
    for (const char* name : {"QUESTIONS", "RELIGIONS"}) {
        CCUIRect at;
        if (layout_.FindRect(std::string(name) + "_POS", at))
            layout_.DrawNamed(dc, at, name, &area, 0);
    }
}

bool CQuizMenu::onCommand(const platform::Command& c) {
    std::optional<CQuizSetup> setup = state_.Command(c.id);
    if (c.id == kQuizCmdTest || c.id == kQuizCmdAll) {
        ShowGroups();
        return true;
    }
    if (!setup)
        return false;
    SwitchTo("CQuizQuest", *setup);
    return true;
}
