#pragma once
// The tutorial: a row of show buttons and a picture area in which the chosen
// show's pictures follow its narration. When a narration ends the next show
// of the rotation starts, so the shows run in a loop until the learner picks
// one or leaves.

#include "content/tutorial_script.h"
#include "screens/explore/show_player.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <array>
#include <cstdint>

class CTutorial : public CContextWindow {
public:
    static constexpr const char* kLayout = "tutorial.cui";
    static constexpr const char* kScript = "tutorial.dat";
    static constexpr int kButtonCount = 11;
    static constexpr int kFirstShowCommand = 102;
    static constexpr int kMenuCommand = 100;
    static constexpr uint32_t kPlayerTimer = 674;
    static constexpr uint32_t kStartTimer = 678;
    static constexpr int kStartDelayMs = 200;

    CTutorial();

    bool CreateContext(const CContextParam& param) override;
    void Deactivate() override;
    bool Reactivate() override;

    int GetOptions() const { return options_; }
    // The highlighted button and playing show, from 0.
    int GetCurrentShow() const { return current_; }
    bool IsStartPending() const { return startPending_; }
    const CShowPlayer& Player() const { return player_; }
    const CCUIButton& Button(int k) const { return buttons_[size_t(k)]; }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    void onTimer(uint32_t id) override;
    bool onCommand(const platform::Command& c) override;
    int64_t onMessage(const platform::Message& m) override;
    void onDestroy() override;

private:
    void LoadLayout();
    void Highlight(bool on);
    void StartCurrentShow();
    void ArmStart();
    void NarrationEnded(unsigned code);

    CCUILayout layout_;
    CTutorialScript script_;
    CToolBox toolBox_;
    std::array<CCUIButton, kButtonCount> buttons_;
    CShowPlayer player_;
    platform::Rect show_;
    int options_ = 0;
    int current_ = 0;
    bool startPending_ = false;
};

// Makes CTutorial known by name.
bool RegisterTutorialScreens();
