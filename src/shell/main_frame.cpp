#include "shell/main_frame.h"

CMainFrame::CMainFrame(platform::WindowSystem& ui, CShellWinApp& app, std::string firstScreen)
    : CShellMainFrame(ui, app), firstScreen_(std::move(firstScreen)) {}

bool CMainFrame::CreateFrameWindow(int resourceId, uint32_t style) {
    // The black background must never be painted over the screens.
    return CShellMainFrame::CreateFrameWindow(resourceId, style | platform::kStyleClipChildren);
}

void CMainFrame::CustomizeSystemMenu(std::vector<SystemMenuItem>& menu) {
    menu.push_back({0, {}});
    menu.push_back({kCommandAbout, "&About..."});
}

bool CMainFrame::onCreate() {
    if (!CShellMainFrame::onCreate())
        return false;
    // The title opens full screen whatever the setting held.
    SetFullScreen(true);
    PaletteMaster().SetMode(CPaletteMaster::kFixed);
    PaletteMaster().InstallProgramPalette();
    return CreateContext(firstScreen_, {}, false);
}
