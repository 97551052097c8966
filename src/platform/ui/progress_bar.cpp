#include "platform/ui/progress_bar.h"

#include "platform/ui/control_drawing.h"

#include <algorithm>

namespace platform {

bool ProgressBar::createProgress(Window& parent, int id, const Rect& rect, uint32_t style) {
    return create(parent, rect, style | kStyleChild, id);
}

void ProgressBar::setRange(int low, int high) {
    if (high <= low)
        low = 0, high = 1;
    low_ = low;
    high_ = high;
    pos_ = std::clamp(pos_, low_, high_);
    invalidate();
}

int ProgressBar::setPos(int pos) {
    int old = pos_;
    pos_ = std::clamp(pos, low_, high_);
    if (pos_ != old)
        invalidate();
    return old;
}

int ProgressBar::stepIt() {
    int next = pos_ + step_;
    if (next > high_)
        next = low_ + (next - high_);
    return setPos(next);
}

int ProgressBar::filledWidth() const {
    int well = std::max(clientRect().width() - 4, 0);
    return int(int64_t(well) * (pos_ - low_) / (high_ - low_));
}

void ProgressBar::onPaint(DeviceContext& dc, const Rect&) {
    Rect well = drawSunkenEdge(dc, clientRect());
    dc.fillRect(well, Brush::solid(kColorFace));
    int filled = filledWidth();
    // Blocks two thirds as wide as the well is high, a one-pixel gap between.
    int block = std::max(well.height() * 2 / 3, 2);
    for (int x = 0; x < filled; x += block + 1) {
        int right = std::min(x + block, filled);
        dc.fillRect({well.left + x, well.top + 1, well.left + right, well.bottom - 1},
                    Brush::solid(kColorHighlight));
    }
}

} // namespace platform
