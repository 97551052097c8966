#pragma once
// The first screen: the opening video "logo.avi" over a dark blue field.
// Five seconds after it was made, or as soon as the learner clicks (on the
// screen or on the video) or presses Escape, it opens the main menu. Coming
// back to it plays the video again and waits for a click.

#include "platform/ui/owned_window.h"
#include "shell/context_window.h"
#include "toolkit/avi.h"

#include <memory>

class CIntroVideo : public CContextWindow {
public:
    static constexpr uint32_t kSkipTimer = 99;
    static constexpr int kSkipDelayMs = 5000;
    static constexpr const char* kVideoFile = "logo.avi";

    CIntroVideo() = default;

    bool CreateContext(const CContextParam& param) override;
    platform::Size GetMinimumSize() const override { return {320, 240}; }
    void Deactivate() override;
    bool Reactivate() override;

    // The video pane; none when "logo.avi" could not be opened.
    CAVI* Video() const { return video_.get(); }
    bool IsMouseDown() const { return mouseDown_; }

    // CPaletteSerf: the video's palette, taken before every other.
    int GetPaletteMode() const override { return 2; }
    int GetPalettePriority() const override { return 1000; }
    CSharedPalette* GetSerfPalette() const override;
    void OnPaletteRealized(bool background) override;

protected:
    bool onCreate() override;
    void onDestroy() override;
    void onSize(platform::Size size) override;
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onTimer(uint32_t id) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    bool onKeyDown(int key) override;

private:
    // A new video pane on "logo.avi"; false, with none, when it can't open.
    bool OpenVideo();
    void CentreInParent();
    void OpenMainMenu();

    std::unique_ptr<platform::OwnedWindow<CAVI>> video_;
    bool mouseDown_ = false;
};

// Registers CIntroVideo.
void RegisterIntroScreens();
