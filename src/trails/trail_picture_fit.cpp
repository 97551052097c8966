#include "trails/trail_picture_fit.h"

platform::Rect FitPictureInFrame(int pw, int ph, const platform::Rect& frame) {
    int bw = frame.width(), bh = frame.height();
    if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0)
        return {};
    int width, height;
    if (double(pw) * bh / bw > ph) {
        width = bw;
        height = int(double(ph) * bw / pw);
    } else {
        height = bh;
        width = int(double(pw) * bh / ph);
    }
    int left = frame.left + (bw - width) / 2;
    int top = frame.top + (bh - height) / 2;
    return {left, top, left + width, top + height};
}

std::string TrailSlideInfo(int index, int total) {
    return std::to_string(index) + " από " + std::to_string(total);
}
