#include "platform/ui/focus_ring.h"

namespace platform {

Pixel FocusRing::contrastWith(Pixel under) {
    // Perceived brightness, 0 to 255.
    int y = (299 * pixelRed(under) + 587 * pixelGreen(under) + 114 * pixelBlue(under)) / 1000;
    return y >= 128 ? kOverLight : kOverDark;
}

Rect FocusRing::place(Surface& screen, const Rect& control, const std::vector<Rect>& visible) {
    Rect changed = lift(screen);
    const Rect inner = control.inflate(-kWidth, -kWidth);
    for (const Rect& v : visible) {
        Rect part = v.intersect(control).intersect(screen.bounds());
        for (int y = part.top; y < part.bottom; ++y) {
            Pixel* row = screen.row(y);
            for (int x = part.left; x < part.right; ++x) {
                if (inner.contains({x, y}))
                    continue;
                under_.emplace_back(size_t(y) * size_t(screen.width()) + size_t(x), row[x]);
                row[x] = contrastWith(row[x]);
            }
        }
        if (!part.isEmpty())
            area_ = area_.unite(part);
    }
    drawn_ = !under_.empty();
    surfaceSize_ = screen.size();
    return changed.unite(area_);
}

Rect FocusRing::lift(Surface& screen) {
    Rect changed = area_;
    // A screen of another size holds none of the kept pixels' places.
    if (drawn_ && screen.size() == surfaceSize_)
        for (const auto& [offset, pixel] : under_)
            screen.data()[offset] = pixel;
    under_.clear();
    area_ = {};
    drawn_ = false;
    return changed;
}

} // namespace platform
