#pragma once
// The title's main frame: no menu bar, the about item in the system menu,
// always opening full screen with the program's palette and the first
// screen.

#include "shell/shell_main_frame.h"

class CMainFrame : public CShellMainFrame {
public:
    static constexpr int kResourceId = 128;
    static constexpr const char* kFirstScreen = "CIntroVideo";

    // `firstScreen` is the intro, except in test builds.
    CMainFrame(platform::WindowSystem& ui, CShellWinApp& app,
               std::string firstScreen = kFirstScreen);

    bool CreateFrameWindow(int resourceId, uint32_t style) override;
    void CustomizeSystemMenu(std::vector<SystemMenuItem>& menu) override;

protected:
    bool onCreate() override;

private:
    std::string firstScreen_;
};
