#pragma once
// The visits: a menu with a door for each religion, and the visit itself, the
// religion's page about a place of worship across the screen. The test
// religion's door is drawn but leads nowhere.

#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <array>

class CVisitMenu : public CContextWindow {
public:
    static constexpr const char* kLayout = "visitmen.cui";
    // Command i is religion i; the last one, TESTREL, opens nothing.
    static constexpr int kButtonCount = 9;
    static constexpr int kLastVisit = 8;

    CVisitMenu();

    // Fails when the layout can't be loaded.
    bool CreateContext(const CContextParam& param) override;
    // On view again: nothing here may go into a trail.
    bool Reactivate() override;

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    bool onCommand(const platform::Command& c) override;

private:
    CCUILayout layout_;
    std::array<CCUIButton, kButtonCount> buttons_;
    CToolBox toolBox_;
};

// Adds CVisitMenu and CVisit to the screens that can be made by name.
bool RegisterVisitScreens();
