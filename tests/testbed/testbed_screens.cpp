#include "testbed_screens.h"

#include "platform/gfx/text_layout.h"
#include "shell/context_registry.h"
#include "shell/context_template.h"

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

void RegisterTestbedScreens() {
    RegisterContextTemplate();
    RegisterContext<CTestbedLauncher>("CTestbedLauncher");
}
