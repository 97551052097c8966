#include "platform/ui/control_drawing.h"

namespace platform {

void drawBevel(DeviceContext& dc, const Rect& r, ColorRef topLeft, ColorRef bottomRight) {
    dc.fillRect({r.left, r.top, r.right, r.top + 1}, Brush::solid(topLeft));
    dc.fillRect({r.left, r.top, r.left + 1, r.bottom}, Brush::solid(topLeft));
    dc.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, Brush::solid(bottomRight));
    dc.fillRect({r.right - 1, r.top, r.right, r.bottom}, Brush::solid(bottomRight));
}

Rect drawSunkenEdge(DeviceContext& dc, const Rect& r) {
    drawBevel(dc, r, kColorShadow, kColorLight);
    drawBevel(dc, r.inflate(-1, -1), kColorDark, kColorFace);
    return r.inflate(-2, -2);
}

void drawFocusRect(DeviceContext& dc, const Rect& r) {
    for (int x = r.left; x < r.right; x += 2) {
        dc.setPixel({x, r.top}, kColorDark);
        dc.setPixel({x, r.bottom - 1}, kColorDark);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        dc.setPixel({r.left, y}, kColorDark);
        dc.setPixel({r.right - 1, y}, kColorDark);
    }
}

void selectControlFont(DeviceContext& dc, const FontPtr& font) {
    dc.selectFont(font ? font : Font::systemFont());
}

} // namespace platform
