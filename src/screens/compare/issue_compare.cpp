#include "screens/compare/issue_compare.h"

#include "content/content_names.h"
#include "content/title_texts.h"
#include "content/vocabulary.h"
#include "platform/ui/message_box.h"
#include "platform/ui/owned_window.h"
#include "screens/compare/compare_app.h"
#include "screens/compare/slide_select.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"

void CIssueCompare::Deactivate() {
    // The slides are not kept: coming back shows whatever the application
    // then holds.
    savedReligion_ = app_->religion;
    savedReligion2_ = app_->religion2;
    savedIssue_ = app_->issue;
    CContextWindow::Deactivate();
}

bool CIssueCompare::Reactivate() {
    app_->religion = savedReligion_;
    app_->religion2 = savedReligion2_;
    app_->issue = savedIssue_;
    Refresh(kBothSides);
    return CContextWindow::Reactivate();
}

int CIssueCompare::SlideCount(int religion) {
    return TheSlideTexts().IssueSlideCount(religion, app_->issue);
}

std::string CIssueCompare::SlideName(int religion, int slide) const {
    return IssueSlideName(religion, app_->issue, slide);
}

std::string CIssueCompare::SlideCaption(int religion, int slide) {
    return TheSlideTexts().IssueSlideCaption(religion, app_->issue, slide);
}

std::string CIssueCompare::SlideTitle(int religion, int slide) {
    return TheSlideTexts().IssueSlideTitle(religion, app_->issue, slide);
}

int CIssueCompare::ChooseFromList(int side, int entry) {
    platform::OwnedWindow<CSlideSelect1> dialog(side, entry);
    const int result = dialog.DoModal(*system(), this);
    return result == platform::kResultOk ? dialog.chosenEntry : -1;
}

void CIssueCompare::OnTopicButton() {
    if (!ShowsText(2)) {
        if (system())
            platform::messageBox(*system(), this, TitleText(kTextTopicNeedsTextView), "Religion");
        return;
    }
    if (!issuePanel_.IsOpen())
        issuePanel_.Create(&layout_, platform::kStyleVisible, kIssuePanelAt, *this);
    else
        CloseTopicPanel();
}

void CIssueCompare::CloseTopicPanel() {
    // The sub-theme panel may outlive its issue panel (closed by a click on
    // its background): it goes either way.
    issuePanel_.SubThemes().Close();
    issuePanel_.Close();
}

bool CIssueCompare::onCommand(const platform::Command& c) {
    if (c.id == CThemeDlg::kCommand)
        return true; // no theme on this screen
    if (c.id != CIssueDlg::kCommandSubTheme)
        return CAspectCompare::onCommand(c);
    if (c.value >= 0 && c.value < kIssueCount) {
        app_->slide = 1;
        app_->slide2 = 1;
        app_->issue = int(c.value);
        Refresh(kBothSides);
    }
    CloseTopicPanel();
    return true;
}

void CIssueCompare::AddTopicState(platform::JsonObject& out) const {
    out.set("issuePanel", issuePanel_.IsOpen());
    out.set("subThemePanel", issuePanel_.SubThemes().IsOpen());
}

bool RegisterIssueCompare() {
    return RegisterContext<CIssueCompare>("CIssueCompare");
}
