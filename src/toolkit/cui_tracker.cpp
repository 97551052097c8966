#include "toolkit/cui_tracker.h"

#include "toolkit/paint_buffer.h"

#include <algorithm>

using platform::DeviceContext;
using platform::Point;
using platform::Rect;

bool CCUITracker::Create(uint32_t flags, CCUILayout* layout, platform::Window& owner, int id,
                         const char* track, const char* background, const char* thumb,
                         const char* pressedThumb) {
    if (exists() || !layout || !track || !background || !thumb || !pressedThumb)
        return false;
    CCUIRect trackItem, back, thumbItem, pressedItem;
    if (!layout->FindRect(track, trackItem) || !layout->FindRect(background, back) ||
        !layout->FindRect(thumb, thumbItem) || !layout->FindRect(pressedThumb, pressedItem))
        return false;
    if (thumbItem.size() != pressedItem.size())
        return false;
    layout_ = layout;
    owner_ = &owner;
    vertical_ = (flags & kVertical) != 0;
    transparentThumb_ = (flags & kTransparentThumb) != 0;
    snap_ = (flags & kSnap) != 0;
    backRect_ = back;
    trackItem_ = trackItem;
    thumbSource_ = thumbItem;
    pressedSource_ = pressedItem;
    thumbW_ = thumbItem.width();
    thumbH_ = thumbItem.height();
    pressed_ = false;
    if (!Layout(min_, max_, pos_))
        return false;
    return create(owner, backRect_, flags, id);
}

int CCUITracker::GetTrackLength() const {
    return std::max(0, vertical_ ? track_.height() : track_.width());
}

bool CCUITracker::Layout(int minimum, int maximum, int pos) {
    if (minimum >= maximum)
        return false;
    half_ = (vertical_ ? thumbH_ : thumbW_) / 2;
    int rest = (vertical_ ? thumbH_ : thumbW_) - half_;
    Rect t = trackItem_.offset(-backRect_.left, -backRect_.top);
    if (vertical_)
        t.top += half_, t.bottom -= rest;
    else
        t.left += half_, t.right -= rest;
    int length = std::max(0, vertical_ ? t.height() : t.width());
    int64_t range = int64_t(maximum) - minimum;
    if (range > INT32_MAX || (snap_ && length < range))
        return false;
    track_ = t;
    min_ = minimum;
    max_ = maximum;
    range_ = int(range);
    pixelsPerUnit_ = length / range_;
    halfUnit_ = pixelsPerUnit_ / 2;
    remainder_ = snap_ ? length % range_ : 0;
    pos_ = std::clamp(pos, min_, max_);
    offset_ = ValueToOffset(pos_);
    thumbRect_ =
        vertical_ ? Rect::fromSize({track_.left, track_.top + offset_ - half_}, {thumbW_, thumbH_})
                  : Rect::fromSize({track_.left + offset_ - half_, track_.top}, {thumbW_, thumbH_});
    return true;
}

bool CCUITracker::SetMin(int minimum, bool repaint) {
    return SetRange(minimum, max_, repaint);
}

bool CCUITracker::SetMax(int maximum, bool repaint) {
    return SetRange(min_, maximum, repaint);
}

bool CCUITracker::SetRange(int minimum, int maximum, bool repaint) {
    if (!Layout(minimum, maximum, pos_))
        return false;
    if (repaint && exists())
        invalidate(std::nullopt, false);
    return true;
}

bool CCUITracker::SetPos(int value) {
    if (value < min_ || value > max_)
        return false;
    pos_ = value;
    PlaceThumb(ValueToOffset(value));
    return true;
}

int CCUITracker::ValueToOffset(int value) const {
    double d = double(value) - min_;
    double p;
    if (snap_) {
        if (d <= remainder_)
            p = d * (pixelsPerUnit_ + 1);
        else
            p = (d - remainder_) * pixelsPerUnit_ + double(remainder_) * (pixelsPerUnit_ + 1);
    } else {
        p = d * GetTrackLength() / range_;
    }
    return int(float(p));
}

int CCUITracker::OffsetToValue(int offset) const {
    double p = offset, v;
    if (snap_) {
        double step = pixelsPerUnit_ + 1;
        if (p <= remainder_ * step)
            v = p / step;
        else
            v = pixelsPerUnit_ > 0 ? (p - remainder_ * step) / pixelsPerUnit_ + remainder_
                                   : remainder_;
    } else {
        int length = GetTrackLength();
        v = length > 0 ? (p + halfUnit_) * range_ / length : 0;
    }
    return int(float(v + min_));
}

int CCUITracker::PointerToOffset(int along) const {
    int start = vertical_ ? track_.top : track_.left;
    int p = along - start + (snap_ ? halfUnit_ : 0);
    p = std::clamp(p, 0, GetTrackLength());
    if (snap_)
        p = ValueToOffset(OffsetToValue(p));
    return p;
}

void CCUITracker::PlaceThumb(int offset) {
    Rect old = thumbRect_;
    offset_ = offset;
    thumbRect_ =
        vertical_ ? Rect::fromSize({track_.left, track_.top + offset - half_}, {thumbW_, thumbH_})
                  : Rect::fromSize({track_.left + offset - half_, track_.top}, {thumbW_, thumbH_});
    if (exists()) {
        invalidate(old, false);
        invalidate(thumbRect_, false);
    }
}

void CCUITracker::MoveThumbTo(int along) {
    int offset = PointerToOffset(along);
    pos_ = std::clamp(OffsetToValue(offset), min_, max_);
    PlaceThumb(offset);
}

void CCUITracker::Notify(int code) {
    // Posted: the owner may be in the middle of something of its own.
    if (owner_ && owner_->exists())
        owner_->post({platform::kMsgCommand, uint16_t(id()),
                      int64_t(platform::makeParam(uint16_t(code), uint16_t(code)))});
}

void CCUITracker::onLeftDown(Point p, uint32_t) {
    if (!track_.contains(p) && !thumbRect_.contains(p))
        return;
    pressed_ = true;
    setCapture();
    MoveThumbTo(vertical_ ? p.y : p.x);
    Notify(kNotifyDown);
}

void CCUITracker::onMouseMove(Point p, uint32_t) {
    if (!pressed_) {
        Notify(kNotifyHover);
        return;
    }
    int was = pos_;
    MoveThumbTo(vertical_ ? p.y : p.x);
    if (pos_ != was)
        Notify(kNotifyTrack);
}

void CCUITracker::onLeftUp(Point, uint32_t) {
    if (!pressed_)
        return;
    pressed_ = false;
    releaseCapture();
    invalidate(thumbRect_, false);
    Notify(kNotifyUp);
}

void CCUITracker::onKillFocus(platform::Window*) {
    pressed_ = false;
}

void CCUITracker::onCaptureLost(platform::Window*) {
    // Without the capture the release would never come: drop the pressed look.
    if (pressed_) {
        pressed_ = false;
        invalidate(thumbRect_, false);
    }
}

void CCUITracker::OnPaletteRealized(bool) {
    if (!exists())
        return;
    invalidate();
    update();
}

CSharedPalette* CCUITracker::GetSerfPalette() const {
    return layout_ && layout_->IsLoaded() ? layout_->Picture().GetPalette() : nullptr;
}

void CCUITracker::onPaint(DeviceContext& dc, const Rect& area) {
    if (!layout_)
        return;
    const Rect whole = clientRect();
    CPaintBuffer buffer(dc, whole, area);
    if (buffer.IsEmpty())
        return;
    DeviceContext& mdc = buffer.Dc();
    if (CSharedPalette* p = GetSerfPalette()) {
        mdc.selectPalette(p->GetPalette(), true);
        mdc.realizePalette();
    }
    Rect clip = buffer.Shown();
    layout_->Draw(mdc, whole, backRect_, &clip, 0);
    layout_->Draw(mdc, thumbRect_, pressed_ ? pressedSource_ : thumbSource_, nullptr,
                  transparentThumb_ ? CCUILayout::kTransparent : 0);
    buffer.CopyTo(dc);
}
