#include "shell/context_template.h"

#include "platform/gfx/text_layout.h"
#include "shell/context_registry.h"

bool CContextTemplate::CreateContext(const CContextParam&) {
    return CreateChild({}, 0, {0, 0, 300, 200}, 0);
}

void CContextTemplate::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(255, 255, 255)));
    platform::Rect r = clientRect();
    dc.drawText(kText, r,
                platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

void CContextTemplate::onLeftDown(platform::Point, uint32_t) {
    GoBack();
}

bool RegisterContextTemplate() {
    return RegisterContext<CContextTemplate>("CContextTemplate");
}
