#pragma once
// The quiz menu: TEST shows the nine religions, QUIZ the three question
// counts; a religion or a count opens the question screen over the menu.

#include "screens/explore/quiz_menu_state.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <array>
#include <cstdint>

class CQuizMenu : public CContextWindow {
public:
    static constexpr const char* kLayout = "quizmenu.cui";

    CQuizMenu();

    bool CreateContext(const CContextParam& param) override;
    bool Reactivate() override;
    const CQuizMenuState& State() const { return state_; }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    bool onCommand(const platform::Command& c) override;

private:
    bool CreateButton(CCUIButton& button, int id, const std::string& name);
    void ShowGroups();

    CCUILayout layout_;
    CToolBox toolBox_;
    CQuizMenuState state_;
    CCUIButton test_, all_;
    std::array<CCUIButton, 3> counts_;
    std::array<CCUIButton, 9> religions_;
};
