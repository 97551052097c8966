#pragma once
// The hub screen, drawn from "mainmenu.cui": seven buttons that open the
// title's areas or leave the program. ASPECTS and CONTEMP start their areas
// from the first religion, theme, issue and slide.

#include "shell/context_window.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <array>

class CMainMenu : public CContextWindow {
public:
    enum Command {
        kAspects = 1,
        kContemp = 2,
        kVisit = 3,
        kQuiz = 4,
        kTutorial = 5,
        kExit = 7,
        kIndex = 8,
    };
    static constexpr const char* kLayoutFile = "mainmenu.cui";

    CMainMenu() = default;

    bool CreateContext(const CContextParam& param) override;

    const CCUILayout& Layout() const { return layout_; }
    // The button of a command, or none.
    const CCUIButton* Button(int command) const;

protected:
    bool onCommand(const platform::Command& c) override;
    bool onEraseBackground(platform::DeviceContext& dc) override;

private:
    struct Entry {
        const char* name;
        int command;
    };
    // In the order the buttons are made.
    static constexpr std::array<Entry, 7> kButtons = {{{"INDEX", kIndex},
                                                       {"TUTORIAL", kTutorial},
                                                       {"ASPECTS", kAspects},
                                                       {"VISIT", kVisit},
                                                       {"QUIZ", kQuiz},
                                                       {"CONTEMP", kContemp},
                                                       {"EXIT", kExit}}};

    CCUILayout layout_;
    CCUIButton buttons_[7];
};

// Registers CMainMenu.
void RegisterMainMenuScreens();
