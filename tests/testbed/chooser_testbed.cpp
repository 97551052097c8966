#include "chooser_testbed.h"

#include "platform/ui/json_writer.h"
#include "platform/ui/owned_window.h"
#include "screens/compare/compare_app.h"
#include "screens/compare/slide_select.h"
#include "shell/context_registry.h"

bool CChooserTestbed::CreateContext(const CContextParam&) {
    return layout_.Load(ContentFile("IssueCompare.cui")) && CreateChild({}, 0, {0, 0, 640, 480}, 0);
}

bool CChooserTestbed::onEraseBackground(platform::DeviceContext& dc) {
    dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(60, 60, 90)));
    return true;
}

void CChooserTestbed::onLeftDown(platform::Point p, uint32_t) {
    if (p.x >= 150)
        return;
    if (p.y < 100) {
        issues_.Close();
        issues_.Create(&layout_, platform::kStyleVisible, kIssuePanelAt, *this);
    } else if (p.y < 200) {
        religions_.Close();
        religions_.Create(2, ReligionDlg::kIssue, &layout_, platform::kStyleVisible,
                          kReligionPanelAt2, *this);
    } else if (p.y < 300 && system()) {
        platform::OwnedWindow<CSlideSelect1> dialog(1, 0);
        slideListResult_ = dialog.DoModal(*system(), this);
        chosenEntry_ = dialog.chosenEntry;
    }
}

bool CChooserTestbed::onCommand(const platform::Command& c) {
    reports_ += (reports_.empty() ? "" : ",") + std::string("[") + std::to_string(c.id) + "," +
                std::to_string(c.value) + "]";
    // The issues screens close the issue panel once a choice is made.
    if (c.id == CIssueDlg::kCommandSubTheme)
        issues_.Close();
    return true;
}

std::string CChooserTestbed::AutomationState() const {
    platform::JsonObject out;
    out.setRaw("reports", "[" + reports_ + "]");
    out.set("issuePanel", issues_.IsOpen());
    out.set("subThemePanel", issues_.SubThemes().IsOpen());
    const platform::Rect r = issues_.SubThemes().rect();
    out.setRaw("subThemeAt", "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "]");
    out.set("religionPanel", religions_.IsOpen());
    out.set("slideList", int64_t{slideListResult_});
    out.set("chosenEntry", int64_t{chosenEntry_});
    return out.str();
}

void RegisterChooserTestbed() {
    RegisterContext<CChooserTestbed>("CChooserTestbed");
}
