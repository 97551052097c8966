#pragma once
// Two religions side by side on one contemporary issue: the aspect
// comparison with the issue in place of the theme. The issue chooser owns
// the sub-theme panel it may open, and only the religions and the issue
// are kept while another screen covers this one.

#include "screens/compare/aspect_compare.h"

class CIssueCompare : public CAspectCompare {
public:
    static constexpr int kIssue = kTheme;

    void Deactivate() override;
    bool Reactivate() override;

protected:
    const char* LayoutFile() const override { return "IssueCompare.cui"; }
    const char* TopicButton() const override { return "ISSUE"; }
    ReligionDlg::Form ReligionForm() const override { return ReligionDlg::kIssue; }
    int SlideCount(int religion) override;
    std::string SlideName(int religion, int slide) const override;
    std::string SlideTitle(int religion, int slide) override;
    std::string SlideCaption(int religion, int slide) override;
    int ChooseFromList(int side, int entry) override;
    void OnTopicButton() override;
    void CloseTopicPanel() override;
    void AddTopicState(platform::JsonObject& out) const override;
    bool onCommand(const platform::Command& c) override;

private:
    CIssueDlg issuePanel_;
    int savedReligion_ = 0, savedReligion2_ = 0, savedIssue_ = 0;
};

bool RegisterIssueCompare();
