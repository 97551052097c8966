#pragma once
// The entry screen of the aspects of religion: one religion's overview as a
// text page or as a video with its position bar, a button per religion, a
// button toggling text and video, and the way on to the aspect matrix.

#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/avi.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "toolkit/ms_dbrowser.h"
#include "toolkit/prog_bar.h"

#include <array>
#include <memory>
#include <string>

class CReligionApp;

class CAspectsMenu : public CContextWindow {
public:
    static constexpr int kCommandGeneral = 10; // religion 0: a command can't be 0
    static constexpr int kCommandMatrix = 1124;
    static constexpr int kCommandToggle = 1125;
    static constexpr int kCommandBar = 1126;
    static constexpr platform::Rect kToolBoxClosed{2, 440, 136, 469};
    static constexpr platform::Rect kToolBoxOpen{2, 440, 639, 469};

    CAspectsMenu();
    ~CAspectsMenu() override; // the tool box is only declared here

    bool CreateContext(const CContextParam& param) override;
    void Deactivate() override;
    bool Reactivate() override;

    bool IsTextView() const { return textView_; }
    // How many times the overview was loaded: a press that changes nothing
    // loads nothing.
    int LoadCount() const { return loads_; }
    std::string AutomationState() const override;

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    bool onCommand(const platform::Command& c) override;

private:
    // `readPage` false publishes the text view's page without reading it.
    void Load(bool readPage = true);
    void Select(int religion);
    void Toggle();
    bool CreateToggle(bool offerVideo);
    void CreateBar();
    void EnableReligion(int religion, bool on);
    static int CommandOf(int religion) { return religion == 0 ? kCommandGeneral : religion; }

    CReligionApp* app_ = nullptr;
    CCUILayout layout_;
    bool textView_ = true;
    CCUIRect mediaRect_;
    CCUIRect barRect_;
    CMSDbrowser page_;
    CAVI video_;
    CProgBar bar_;
    CCUIButton toggle_;
    CCUIButton matrix_;
    std::array<CCUIButton, 10> religions_;
    std::unique_ptr<CToolBox> toolBox_;
    int savedReligion_ = 0;
    int loads_ = 0;
};

bool RegisterAspectsMenu();
