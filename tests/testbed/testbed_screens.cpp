#include "testbed_screens.h"

#include "platform/gfx/text_layout.h"
#include "shell/context_registry.h"
#include "shell/context_template.h"
#include "shell/shell_main_frame.h"
#include "testbed_controls.h"

bool CTestbedLauncher::CreateContext(int64_t) {
    return CreateChild({}, 0, {0, 0, 640, 480}, 0);
}

void CTestbedLauncher::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(128, 128, 128)));
    platform::Rect r = clientRect();
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.drawText("Testbed: click to open the template screen.", r,
                platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

void CTestbedLauncher::onLeftDown(platform::Point, uint32_t) {
    SwitchTo("CContextTemplate", 0);
}

bool CTestbedSystemMenu::CreateContext(int64_t) {
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    setFocus();
    return true;
}

void CTestbedSystemMenu::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(128, 128, 128)));
    platform::Rect r = clientRect();
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.drawText("Testbed: key a opens the about box.", r,
                platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

bool CTestbedSystemMenu::onKeyDown(int key) {
    if (key != 'A' && key != 'a')
        return false;
    if (CShellMainFrame* frame = CShellMainFrame::Instance())
        frame->send(
            {platform::kMsgCommand, platform::makeParam(CShellMainFrame::kCommandAbout, 0)});
    return true;
}

void RegisterTestbedScreens() {
    RegisterContextTemplate();
    RegisterContext<CTestbedLauncher>("CTestbedLauncher");
    RegisterContext<CTestbedSystemMenu>("CTestbedSystemMenu");
    RegisterContext<CTestbedControls>("CTestbedControls");
}
