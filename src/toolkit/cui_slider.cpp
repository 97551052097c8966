#include "toolkit/cui_slider.h"

#include "platform/ui/window_system.h"
#include "toolkit/paint_buffer.h"

#include <algorithm>

using platform::DeviceContext;
using platform::Point;
using platform::Rect;

bool CCUISlider::CreateHorizontal(platform::Window& parent, int id, platform::ColorRef transparent,
                                  const char* back, const char* thumb) {
    return Create(parent, id, transparent, back, thumb, false);
}

bool CCUISlider::CreateVertical(platform::Window& parent, int id, platform::ColorRef transparent,
                                const char* back, const char* thumb) {
    return Create(parent, id, transparent, back, thumb, true);
}

bool CCUISlider::Create(platform::Window& parent, int id, platform::ColorRef transparent,
                        const char* back, const char* thumb, bool vertical) {
    CCUILayout* layout = GetLayout();
    if (exists() || !layout || !layout->IsLoaded())
        return false;
    CCUIRect backRect, thumbRect;
    if (!layout->FindRect(back ? back : "SLIDEBACK_AREA", backRect) ||
        !layout->FindRect(thumb ? thumb : "SLIDE_AREA", thumbRect))
        return false;
    layout->SetTransparentColour(transparent, CCUILayout::kMakeMask);
    vertical_ = vertical;
    back_ = backRect;
    thumb_ = thumbRect;
    backW_ = back_.width();
    backH_ = back_.height();
    thumbW_ = thumb_.width();
    thumbH_ = thumb_.height();
    travel_ = std::max(0, vertical ? backH_ - thumbH_ : backW_ - thumbW_);
    offset_ = oldOffset_ = 0;
    dragging_ = false;
    return CreateChild(parent, id, back_);
}

void CCUISlider::SetThumbSource(const Rect& r) {
    thumb_ = r;
}

bool CCUISlider::SetRange(int a, int b) {
    if (a == b)
        return false;
    min_ = std::min(a, b);
    max_ = std::max(a, b);
    SetPos(min_);
    return true;
}

int CCUISlider::SetPos(int value) {
    int was = value_;
    value = std::clamp(value, min_, max_);
    if (value != value_) {
        value_ = value;
        MoveThumb(int((int64_t(value - min_) * travel_) / (max_ - min_)));
        Notify();
    }
    return was;
}

int CCUISlider::OffsetToValue(int offset) const {
    int64_t span = int64_t(max_) - min_;
    return int((travel_ / 2 + span * offset) / std::max(travel_, 1) + min_);
}

void CCUISlider::SetThumbOffset(int offset) {
    MoveThumb(offset);
    int value = OffsetToValue(offset_);
    if (value != value_) {
        value_ = value;
        Notify();
    }
}

void CCUISlider::MoveThumb(int offset) {
    offset = std::clamp(offset, 0, travel_);
    if (offset == offset_)
        return;
    oldOffset_ = offset_;
    offset_ = offset;
    if (!exists())
        return;
    int from = std::min(oldOffset_, offset_);
    int to = std::max(oldOffset_, offset_) + (vertical_ ? thumbH_ : thumbW_);
    invalidate(vertical_ ? Rect{0, from, backW_, to} : Rect{from, 0, to, backH_}, false);
}

void CCUISlider::Notify() {
    platform::Window* p = parent();
    if (!p || !exists())
        return;
    uint32_t msg = vertical_ ? platform::kMsgVScroll : platform::kMsgHScroll;
    p->send({msg, platform::makeParam(platform::kScrollThumbTrack, uint16_t(value_)), 0, this});
}

void CCUISlider::DragTo(Point p) {
    int along = vertical_ ? p.y : p.x;
    SetThumbOffset(along - (vertical_ ? thumbH_ : thumbW_) / 2);
}

void CCUISlider::onLeftDown(Point p, uint32_t) {
    if (dragging_)
        return;
    dragging_ = true;
    setCapture();
    if (platform::WindowSystem* s = system())
        s->confinePointer(screenRect());
    DragTo(p);
}

void CCUISlider::onMouseMove(Point p, uint32_t) {
    if (dragging_)
        DragTo(p);
}

void CCUISlider::onLeftUp(Point p, uint32_t) {
    if (!dragging_)
        return;
    StopDragging();
    releaseCapture();
    DragTo(p);
}

void CCUISlider::StopDragging() {
    dragging_ = false;
    if (platform::WindowSystem* s = system())
        s->confinePointer(std::nullopt);
}

void CCUISlider::onCaptureLost(platform::Window*) {
    if (dragging_)
        StopDragging();
}

void CCUISlider::onDestroy() {
    if (dragging_) {
        StopDragging();
        releaseCapture();
    }
    CCUIBaseWindow::onDestroy();
}

void CCUISlider::onSize(platform::Size size) {
    if (size.cx != backW_ || size.cy != backH_)
        move(Rect::fromSize(rect().topLeft(), {backW_, backH_}));
}

void CCUISlider::onPaint(DeviceContext& dc, const Rect& area) {
    const CCUILayout* layout = GetLayout();
    if (!layout || !layout->IsLoaded())
        return;
    Rect whole{0, 0, backW_, backH_};
    CPaintBuffer buffer(dc, whole, area);
    if (buffer.IsEmpty())
        return;
    DeviceContext& mdc = buffer.Dc();
    SelectLayoutPalette(mdc);
    layout->Draw(mdc, whole, back_, nullptr, 0);
    Rect thumb = vertical_ ? Rect::fromSize({0, offset_}, {thumbW_, thumbH_})
                           : Rect::fromSize({offset_, 0}, {thumbW_, thumbH_});
    layout->Draw(mdc, thumb, thumb_, nullptr, CCUILayout::kTransparent);
    buffer.CopyTo(dc);
}
