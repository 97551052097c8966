#pragma once
// A test-only screen for the chooser panels and slide lists of the issues
// screens, which are built before the screens that use them. A click in one
// of the bands on the left opens: the issue panel (y < 100), the issue form of
// the religion panel for side 2 (y < 200), the issue slide list of the first
// religion (y < 300). What the panels report is kept for the state line.

#include "screens/compare/chooser_panels.h"
#include "shell/context_window.h"
#include "toolkit/cui_layout.h"

#include <string>

class CChooserTestbed : public CContextWindow {
public:
    bool CreateContext(const CContextParam& param) override;
    std::string AutomationState() const override;

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    bool onCommand(const platform::Command& c) override;

private:
    CCUILayout layout_;
    CIssueDlg issues_;
    ReligionDlg religions_;
    std::string reports_;
    int slideListResult_ = 0;
    int chosenEntry_ = 0;
};

void RegisterChooserTestbed();
