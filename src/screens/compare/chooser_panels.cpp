#include "screens/compare/chooser_panels.h"

#include "content/vocabulary.h"
#include "screens/compare/compare_app.h"

namespace {

// NAME, NAME_HI, no disabled look, NAME_MID.
CChooserPanel::ButtonSpec Spec(const std::string& name) {
    return {name, name + "_HI", {}, name + "_MID"};
}

} // namespace

std::string ReligionDlg::ButtonName(int religion, int side) {
    if (religion == 0)
        return side == 2 ? "WORLD2" : std::string(WorldButtonName());
    std::string name(ReligionName(religion));
    return side == 2 ? name + "2" : name;
}

bool ReligionDlg::Create(int side, Form form, CCUILayout* layout, uint32_t style,
                         platform::Point position, platform::Window& parent) {
    side_ = side == 2 ? 2 : 1;
    form_ = form;
    std::vector<ButtonSpec> buttons;
    if (form_ == kIssue)
        for (int religion : kIssueReligionOrder)
            buttons.push_back(Spec(ButtonName(religion, side_)));
    else
        for (int religion = 0; religion < kReligionCount; ++religion)
            buttons.push_back(Spec(ButtonName(religion, side_)));
    return CreatePanel(layout, side_ == 2 ? "rel2back" : "rel1back", buttons, style, position,
                       parent);
}

int64_t ReligionDlg::ReportValue(int position) const {
    return form_ == kIssue ? kIssueReligionOrder[size_t(position)] : position;
}

bool CThemeDlg::Create(CCUILayout* layout, uint32_t style, platform::Point position,
                       platform::Window& parent) {
    std::vector<ButtonSpec> buttons;
    for (int theme = 0; theme < kThemeCount; ++theme)
        buttons.push_back(Spec(std::string(ThemeName(theme))));
    return CreatePanel(layout, "themeback", buttons, style, position, parent);
}

bool CSubThemeDlg::Create(uint32_t style, platform::Point position, platform::Window& parent) {
    const std::string_view file = SubThemeLayout(issue_);
    if (file.empty() || exists() || !ownLayout_.Load(ContentFile(file)))
        return false;
    std::vector<ButtonSpec> buttons;
    for (int m = 1; m <= SubThemeCount(issue_); ++m) {
        const std::string name = "BUT" + std::to_string(m);
        buttons.push_back({name, name + "_HI", name + "_HI", name + "_HI"});
    }
    return CreatePanel(&ownLayout_, "themeback", buttons, style, position, parent,
                       platform::kExStyleTopmost);
}

int64_t CSubThemeDlg::ReportValue(int position) const {
    return FirstSubTheme(issue_) + position;
}

bool CIssueDlg::Create(CCUILayout* layout, uint32_t style, platform::Point position,
                       platform::Window& parent) {
    std::vector<ButtonSpec> buttons;
    for (int issue = 0; issue < kTopLevelIssueCount; ++issue)
        buttons.push_back(Spec(std::string(IssueName(issue))));
    return CreatePanel(layout, "issueback", buttons, style, position, parent);
}

platform::Point CIssueDlg::SubThemePosition(int issue) {
    return IssueName(issue) == "LIFESTYLE" ? platform::Point{250, 50} : platform::Point{300, 50};
}

void CIssueDlg::OnButton(int position) {
    subThemes_.Close();
    platform::Window* screen = parent();
    if (!screen)
        return;
    if (SubThemeCount(position) == 0) {
        // The opener's handling runs now and normally closes this panel.
        screen->send({platform::kMsgCommand, uint64_t(kCommandSubTheme), position});
        return;
    }
    subThemes_.SetIssue(position);
    subThemes_.Create(platform::kStyleVisible, SubThemePosition(position), *screen);
}
