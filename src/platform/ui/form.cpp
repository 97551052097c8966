#include "platform/ui/form.h"

#include "platform/ui/control_drawing.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

bool Form::createForm(WindowSystem& system, Window* owner, Size clientSize,
                      std::string_view caption) {
    const ScreenMetrics& m = system.metrics();
    uint32_t style = kStylePopup | kStyleVisible | kStyleClipChildren;
    Size outer = clientSize;
    if (!caption.empty()) {
        style |= kStyleCaption;
        outer = {clientSize.cx + 2 * m.dialogFrameWidth,
                 clientSize.cy + 2 * m.dialogFrameHeight + m.captionHeight};
    }
    Point at{std::max((m.desktop.cx - outer.cx) / 2, 0),
             std::max((m.desktop.cy - outer.cy) / 2, 0)};
    setBackground(kColorFace);
    if (!createTopLevel(system, Rect::fromSize(at, outer), style, caption, 0, owner))
        return false;
    update();
    return true;
}

void Form::onPaint(DeviceContext& dc, const Rect&) {
    if ((style() & kStyleCaption) != kStyleCaption) {
        Rect r = clientRect();
        drawBevel(dc, r, kColorFace, kColorDark);
        drawBevel(dc, r.inflate(-1, -1), kColorLight, kColorShadow);
    }
}

} // namespace platform
