#include "platform/backend/sdl/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
int largestFactor(Size room, Size logical) {
    if (logical.cx <= 0 || logical.cy <= 0)
        return 0;
    return std::min(room.cx / logical.cx, room.cy / logical.cy);
}
} // namespace

ScreenFit fitScreen(Size output, Size logical, int requested) {
    ScreenFit fit;
    if (output.cx <= 0 || output.cy <= 0 || logical.cx <= 0 || logical.cy <= 0) {
        fit.factor = 0;
        return fit;
    }
    int best = largestFactor(output, logical);
    Size size;
    if (best >= 1) {
        fit.factor = requested >= 1 ? std::min(requested, best) : best;
        size = {logical.cx * fit.factor, logical.cy * fit.factor};
    } else {
        // Too small for even one pixel per pixel: keep the proportions.
        fit.factor = 0;
        if (int64_t(output.cx) * logical.cy <= int64_t(output.cy) * logical.cx)
            size = {output.cx, int(int64_t(output.cx) * logical.cy / logical.cx)};
        else
            size = {int(int64_t(output.cy) * logical.cx / logical.cy), output.cy};
        size = {std::max(size.cx, 1), std::max(size.cy, 1)};
    }
    Point at{(output.cx - size.cx) / 2, (output.cy - size.cy) / 2};
    fit.dest = Rect::fromSize(at, size);
    return fit;
}

Point windowToLogical(Point p, const ScreenFit& fit, Size logical) {
    int w = std::max(fit.dest.width(), 1);
    int h = std::max(fit.dest.height(), 1);
    // Floor division, so that the pixels left of the picture do not round to 0.
    auto scale = [](int v, int num, int den) {
        int64_t n = int64_t(v) * num;
        return int(n >= 0 ? n / den : -((-n + den - 1) / den));
    };
    int x = scale(p.x - fit.dest.left, logical.cx, w);
    int y = scale(p.y - fit.dest.top, logical.cy, h);
    return {std::clamp(x, 0, std::max(logical.cx - 1, 0)),
            std::clamp(y, 0, std::max(logical.cy - 1, 0))};
}

bool onPicture(Point p, const ScreenFit& fit) {
    return fit.dest.contains(p);
}

int windowFactor(Size usable, Size logical, int requested) {
    int best = std::max(largestFactor(usable, logical), 1);
    return requested >= 1 ? std::min(requested, best) : best;
}

Point windowPosition(Point origin, const Rect& usable, Size size, int factor) {
    factor = std::max(factor, 1);
    auto place = [factor](int at, int low, int room, int extent) {
        int64_t want = low + int64_t(at) * factor;
        return int(std::max<int64_t>(std::min<int64_t>(want, low + room - extent), low));
    };
    return {place(origin.x, usable.left, usable.width(), size.cx),
            place(origin.y, usable.top, usable.height(), size.cy)};
}

Point windowOrigin(Point position, const Rect& usable, int factor) {
    factor = std::max(factor, 1);
    // Floor division, so that a window half off the display's left stays there.
    auto back = [factor](int at, int low) {
        int d = at - low;
        return d >= 0 ? d / factor : -((-d + factor - 1) / factor);
    };
    return {back(position.x, usable.left), back(position.y, usable.top)};
}

} // namespace platform
