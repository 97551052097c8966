#include "toolkit/cui_button.h"

#include "platform/gfx/text_layout.h"
#include "toolkit/accessible_labels.h"
#include "toolkit/paint_buffer.h"
#include "toolkit/spoken.h"

using platform::DeviceContext;
using platform::Point;
using platform::Rect;

bool CCUIButton::NamedRects(std::string_view normal, std::string_view pressed, const char* disabled,
                            const char* hover, CCUIRect out[4]) const {
    const CCUILayout* layout = GetLayout();
    if (exists() || !layout || !layout->IsLoaded())
        return false;
    if (!layout->FindRect(normal, out[0]) || !layout->FindRect(pressed, out[1]))
        return false;
    if (disabled && !layout->FindRect(disabled, out[2]))
        return false;
    return !hover || layout->FindRect(hover, out[3]);
}

bool CCUIButton::CreateNamed(platform::Window& parent, int id, std::string_view normal,
                             std::string_view pressed, const char* disabled, const char* hover) {
    CCUIRect r[4];
    if (!NamedRects(normal, pressed, disabled, hover, r))
        return false;
    if (!CreateRects(parent, id, r[0], r[1], disabled ? &r[2].GetRect() : nullptr,
                     hover ? &r[3].GetRect() : nullptr))
        return false;
    layoutName_ = std::string(normal);
    return true;
}

bool CCUIButton::CreateRects(platform::Window& parent, int id, const Rect& normal,
                             const Rect& pressed, const Rect* disabled, const Rect* hover) {
    if (exists() || !HasLoadedLayout())
        return false;
    state_ = kNormal;
    tracking_ = kIdle;
    normal_ = normal;
    pressed_ = pressed;
    noDisabledImage_ = disabled == nullptr;
    disabled_ = disabled ? *disabled : normal;
    hasHover_ = hover != nullptr;
    hover_ = hover ? *hover : Rect{};
    layoutName_.clear();
    hasCaption_ = false;
    setNavigable(true);
    return CreateChild(parent, id, normal);
}

bool CCUIButton::CreateToggleNamed(platform::Window& parent, int id, std::string_view normal,
                                   std::string_view pressed, const char* disabled) {
    toggle_ = true;
    toggle_ = CreateNamed(parent, id, normal, pressed, disabled, nullptr);
    return toggle_;
}

bool CCUIButton::CreateToggleRects(platform::Window& parent, int id, const Rect& normal,
                                   const Rect& pressed, const Rect* disabled) {
    toggle_ = true;
    toggle_ = CreateRects(parent, id, normal, pressed, disabled, nullptr);
    return toggle_;
}

bool CCUIButton::CreatePressNamed(platform::Window& parent, int id, std::string_view normal,
                                  std::string_view pressed, const char* disabled) {
    actOnPress_ = true;
    actOnPress_ = CreateNamed(parent, id, normal, pressed, disabled, nullptr);
    return actOnPress_;
}

bool CCUIButton::CreatePressRects(platform::Window& parent, int id, const Rect& normal,
                                  const Rect& pressed, const Rect* disabled) {
    actOnPress_ = true;
    actOnPress_ = CreateRects(parent, id, normal, pressed, disabled, nullptr);
    return actOnPress_;
}

int CCUIButton::SetState(int state) {
    if (!exists() || state < kNormal || state > kDisabled || (state == kHover && !hasHover_))
        return -1;
    int was = state_;
    keyboardPressed_ = false;
    Show(state);
    return was;
}

Rect CCUIButton::GetSourceRect(int state) const {
    switch (state) {
    case kPressed:
        return pressed_;
    case kHover:
        return hover_;
    case kDisabled:
        return disabled_;
    default:
        return normal_;
    }
}

bool CCUIButton::SetCaption(std::string_view text, const Rect& captionRect, const Rect& secondRect,
                            platform::ColorRef textColour, platform::ColorRef disabledColour) {
    hasCaption_ = false;
    if (!exists())
        return false;
    Rect own = clientRect();
    if (captionRect.intersect(own).isEmpty() || secondRect.intersect(own).isEmpty())
        return false;
    captionRect_ = captionRect.intersect(own);
    secondRect_ = secondRect.intersect(own);
    textColour_ = textColour;
    disabledColour_ = disabledColour;
    setText(text);
    hasCaption_ = true;
    invalidate(captionRect_);
    return true;
}

bool CCUIButton::SetCaption(std::string_view text) {
    Rect all = exists() ? clientRect() : Rect{};
    return SetCaption(text, all, all, platform::rgb(0, 0, 0), platform::rgb(0, 0, 0));
}

void CCUIButton::Show(int state) {
    state_ = state;
    invalidate(std::nullopt, false);
    update();
}

void CCUIButton::Notify() {
    if (platform::Window* p = parent())
        p->send({platform::kMsgCommand, platform::makeParam(uint16_t(id()), 0), 0, this});
}

void CCUIButton::onLeftDown(Point, uint32_t) {
    keyboardPressed_ = false;
    if (actOnPress_) {
        Notify();
        return;
    }
    if (tracking_ == kIdle)
        setCapture();
    tracking_ = kPressTracking;
    if (!toggle_)
        Show(kPressed);
}

void CCUIButton::onMouseMove(Point p, uint32_t) {
    bool inside = clientRect().contains(p);
    if (tracking_ == kIdle && hasHover_ && inside) {
        tracking_ = kHoverTracking;
        setCapture();
        Show(kHover);
    } else if (tracking_ == kHoverTracking && !inside) {
        tracking_ = kIdle;
        releaseCapture();
        Show(kNormal);
    } else if (tracking_ == kPressTracking && !toggle_) {
        Show(inside ? kPressed : kNormal);
    } else {
        Show(state_);
    }
}

void CCUIButton::onLeftUp(Point p, uint32_t) {
    if (tracking_ != kPressTracking)
        return;
    bool inside = clientRect().contains(p);
    if (!hasHover_ || !inside) {
        tracking_ = kIdle;
        releaseCapture();
        if (toggle_)
            Show(state_ == kPressed ? kNormal : kPressed);
        else
            Show(kNormal);
    } else {
        tracking_ = kHoverTracking;
        Show(kHover);
    }
    if (inside)
        Notify();
}

namespace {
// Ends the pressed look a key gave the button.
constexpr uint32_t kKeyboardReleaseTimer = 0x4B50;
} // namespace

bool CCUIButton::pressFromKeyboard() {
    if (!exists() || !isEnabled())
        return false;
    if (toggle_) {
        Show(state_ == kPressed ? kNormal : kPressed);
    } else {
        Show(kPressed);
        keyboardPressed_ = true;
        setTimer(kKeyboardReleaseTimer, kKeyboardPressMs);
    }
    // The command may take the button's screen away: nothing of it is used after.
    Notify();
    return true;
}

void CCUIButton::onTimer(uint32_t id) {
    if (id != kKeyboardReleaseTimer)
        return;
    killTimer(kKeyboardReleaseTimer);
    // A state the screen set meanwhile (a chosen item's look) stays, and so
    // does a press of the pointer.
    if (!keyboardPressed_ || state_ != kPressed || tracking_ == kPressTracking)
        return;
    keyboardPressed_ = false;
    Show(tracking_ == kHoverTracking ? kHover : kNormal);
}

void CCUIButton::onCaptureLost(platform::Window*) {
    tracking_ = kIdle;
    if (!toggle_)
        Show(kNormal);
}

void CCUIButton::onEnable(bool on) {
    Show(on ? kNormal : kDisabled);
}

void CCUIButton::onDestroy() {
    toggle_ = false;
    actOnPress_ = false;
    if (tracking_ != kIdle && hasCapture())
        releaseCapture();
    tracking_ = kIdle;
    CCUIBaseWindow::onDestroy();
}

void CCUIButton::onSetFont(platform::FontPtr font, bool redraw) {
    Window::onSetFont(std::move(font), redraw);
    if (redraw && hasCaption_)
        invalidate(captionRect_);
}

void CCUIButton::onSetText(const std::string&) {
    if (hasCaption_)
        invalidate(captionRect_);
}

void CCUIButton::onPaint(DeviceContext& dc, const Rect& area) {
    if (!IsDoubleBuffered()) {
        Paint(dc, area);
        return;
    }
    CPaintBuffer buffer(dc, clientRect(), {});
    if (buffer.IsEmpty())
        return;
    // Start from what is on screen so that clipped drawing keeps the rest.
    buffer.CopyFrom(dc);
    Paint(buffer.Dc(), area);
    buffer.CopyTo(dc);
}

void CCUIButton::Paint(DeviceContext& dc, const Rect& area) {
    const CCUILayout* layout = GetLayout();
    if (!layout)
        return;
    platform::StateSaver saved(dc);
    SelectLayoutPalette(dc);
    Rect client = clientRect();
    dc.setTextColor(state_ == kDisabled ? disabledColour_ : textColour_);
    layout->Draw(dc, client, GetSourceRect(state_), area.isEmpty() ? nullptr : &area, 0);
    if (hasCaption_)
        DrawCaption(dc);
    if (state_ == kDisabled && noDisabledImage_) {
        dc.selectBrush(platform::Brush::monoPattern(kDisabledPattern));
        dc.patBlt(client, platform::kPatAndDest);
    }
}

void CCUIButton::DrawCaption(DeviceContext& dc) {
    if (platform::Window* p = parent())
        p->send({kMsgControlColourButton, reinterpret_cast<uint64_t>(&dc), 0, this});
    // The colours the parent chose stay for the rest of the button's drawing.
    platform::StateSaver saved(dc);
    dc.selectFont(font());
    dc.setBkMode(platform::BackgroundMode::Transparent);
    const unsigned flags = platform::kTextWordBreak | platform::kTextCenter;
    Rect measured = captionRect_;
    dc.drawText(text(), measured, flags | platform::kTextCalcRect);
    int dx =
        (captionRect_.left + captionRect_.width() / 2) - (measured.left + measured.width() / 2);
    int dy =
        (captionRect_.top + captionRect_.height() / 2) - (measured.top + measured.height() / 2);
    measured = measured.offset(dx, dy);
    dc.drawText(text(), measured, flags);
}

std::string CCUIButton::accessibleLabel() const {
    std::string caption = hasCaption_ ? text() : std::string();
    if (layoutName_.empty())
        return caption.empty() ? text() : caption;
    const std::string file = GetLayout() ? GetLayout()->FileName() : std::string();
    auto found = ButtonLabel(file, layoutName_);
    // A button may show one of its looks where it rests (TOGGLE_TEXT_MID):
    // the label is the button's own, under the name without the look.
    for (std::string_view look : {"_MID", "_HI", "_POS"}) {
        if (!found && layoutName_.size() > look.size() && layoutName_.ends_with(look))
            found = ButtonLabel(file, layoutName_.substr(0, layoutName_.size() - look.size()));
    }
    std::string label = found.value_or(layoutName_);
    return caption == label ? label : JoinSpoken({label, caption});
}
