#include "platform/ui/button.h"

#include "platform/gfx/text_layout.h"

namespace platform {

namespace {
constexpr ColorRef kFace = rgb(192, 192, 192);
constexpr ColorRef kLight = rgb(255, 255, 255);
constexpr ColorRef kShadow = rgb(128, 128, 128);
constexpr ColorRef kDark = rgb(0, 0, 0);

void line(DeviceContext& dc, Rect r, ColorRef c) {
    dc.fillRect(r, Brush::solid(c));
}

// Top and left edges in one colour, bottom and right in another.
void bevel(DeviceContext& dc, const Rect& r, ColorRef topLeft, ColorRef bottomRight) {
    line(dc, {r.left, r.top, r.right, r.top + 1}, topLeft);
    line(dc, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
    line(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    line(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}
} // namespace

bool Button::createButton(Window& parent, int id, std::string_view caption, const Rect& rect,
                          uint32_t style) {
    return create(parent, rect, style, id, caption);
}

void Button::click() {
    if (Window* p = parent(); p && isEnabled())
        p->send({kMsgCommand, makeParam(uint16_t(this->id()), 0), 0, this});
}

void Button::setPressed(bool on) {
    if (pressed_ == on)
        return;
    pressed_ = on;
    invalidate();
    update();
}

void Button::onLeftDown(Point, uint32_t) {
    tracking_ = true;
    setCapture();
    setFocus();
    setPressed(true);
}

void Button::onMouseMove(Point p, uint32_t) {
    if (tracking_)
        setPressed(clientRect().contains(p));
}

void Button::onLeftUp(Point p, uint32_t) {
    if (!tracking_)
        return;
    bool inside = clientRect().contains(p);
    tracking_ = false;
    setPressed(false);
    releaseCapture();
    if (inside)
        click();
}

void Button::onCaptureLost(Window*) {
    tracking_ = false;
    setPressed(false);
}

namespace {
constexpr uint32_t kReleaseTimer = 1;
}

bool Button::pressFromKeyboard() {
    if (!isEnabled())
        return false;
    setPressed(true);
    setTimer(kReleaseTimer, kKeyboardPressMs);
    // The command may close the button's dialog: nothing of it is used after.
    click();
    return true;
}

void Button::onTimer(uint32_t id) {
    if (id != kReleaseTimer)
        return;
    killTimer(kReleaseTimer);
    if (!tracking_)
        setPressed(false);
}

void Button::onPaint(DeviceContext& dc, const Rect&) {
    Rect r = clientRect();
    line(dc, r, kFace);
    if (isDefault() || hasFocus()) {
        bevel(dc, r, kDark, kDark);
        r = r.inflate(-1, -1);
    }
    if (pressed_) {
        bevel(dc, r, kShadow, kShadow);
    } else {
        bevel(dc, r, kLight, kDark);
        bevel(dc, r.inflate(-1, -1), kFace, kShadow);
    }
    dc.selectFont(font());
    dc.setBkMode(BackgroundMode::Transparent);
    dc.setTextColor(isEnabled() ? kDark : kShadow);
    Rect text = r.offset(pressed_ ? 1 : 0, pressed_ ? 1 : 0);
    dc.drawText(this->text(), text, kTextCenter | kTextVCenter | kTextSingleLine);
}

} // namespace platform
