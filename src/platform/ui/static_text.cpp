#include "platform/ui/static_text.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/control_drawing.h"

namespace platform {

bool StaticText::createStatic(Window& parent, int id, std::string_view text, const Rect& rect,
                              uint32_t style) {
    return create(parent, rect, style | kStyleChild, id, text);
}

void StaticText::onPaint(DeviceContext& dc, const Rect&) {
    Rect r = clientRect();
    dc.fillRect(r, Brush::solid(kColorFace));
    if (style() & kStaticSunken) {
        drawBevel(dc, r, kColorShadow, kColorLight);
        r = r.inflate(-3, -1);
    }
    selectControlFont(dc, font());
    dc.setBkMode(BackgroundMode::Transparent);
    dc.setTextColor(isEnabled() ? kColorDark : kColorShadow);
    unsigned flags = kTextNoPrefix;
    if ((style() & kStaticNoWrap) == kStaticNoWrap)
        flags |= kTextSingleLine;
    else if (style() & kStaticRight)
        flags |= kTextRight | kTextWordBreak;
    else if (style() & kStaticCenter)
        flags |= kTextCenter | kTextWordBreak;
    else
        flags |= kTextWordBreak;
    if (style() & kStaticSunken)
        flags = kTextSingleLine | kTextVCenter | kTextNoPrefix;
    dc.drawText(text(), r, flags);
}

bool GroupBox::createGroup(Window& parent, int id, std::string_view caption, const Rect& rect,
                           uint32_t style) {
    return create(parent, rect, style | kStyleChild, id, caption);
}

void GroupBox::onPaint(DeviceContext& dc, const Rect&) {
    Rect r = clientRect();
    dc.fillRect(r, Brush::solid(kColorFace));
    selectControlFont(dc, font());
    int half = dc.font()->metrics().height / 2;
    Rect frame{r.left, r.top + half, r.right, r.bottom};
    // An etched line: shadow, then light one pixel in.
    drawBevel(dc, {frame.left, frame.top, frame.right - 1, frame.bottom - 1}, kColorShadow,
              kColorShadow);
    drawBevel(dc, {frame.left + 1, frame.top + 1, frame.right, frame.bottom}, kColorLight,
              kColorLight);
    if (text().empty())
        return;
    Size extent = dc.textExtent(text());
    Rect label{r.left + 8, r.top, r.left + 8 + extent.cx + 4, r.top + extent.cy};
    dc.fillRect(label, Brush::solid(kColorFace));
    dc.setBkMode(BackgroundMode::Transparent);
    dc.setTextColor(isEnabled() ? kColorDark : kColorShadow);
    dc.drawText(text(), label, kTextCenter | kTextSingleLine | kTextNoPrefix);
}

} // namespace platform
