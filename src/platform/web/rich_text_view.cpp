#include "platform/web/rich_text_view.h"

#include "platform/backend/keys.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int kMargin = 1; // between the border and the text
constexpr int kLineStep = 16;

// A horizontal line from x0 to x1 at y, `thickness` high; `on` and `period`
// make it dashed (a pixel's place counts from the left of the view, so the
// pieces of one line join up).
void hLine(DeviceContext& dc, int x0, int x1, int y, int thickness, ColorRef color, int on = 0,
           int period = 0) {
    Brush b = Brush::solid(color);
    if (period <= 0) {
        dc.fillRect({x0, y, x1, y + thickness}, b);
        return;
    }
    for (int x = x0; x < x1; ++x)
        if (((x % period) + period) % period < on)
            dc.fillRect({x, y, x + 1, y + thickness}, b);
}

void drawDecorations(DeviceContext& dc, const RichTextPiece& piece, int left, int baseline,
                     ColorRef color) {
    const FontMetrics& m = piece.font->metrics();
    const int t = std::max(1, m.height / 14);
    const int x0 = left + piece.x;
    const int x1 = x0 + (piece.underline == Underline::Word ? piece.inkWidth : piece.width);
    const int y = baseline + 1;
    switch (piece.underline) {
    case Underline::None:
        break;
    case Underline::Single:
    case Underline::Word:
        hLine(dc, x0, x1, y, t, color);
        break;
    case Underline::Double:
        hLine(dc, x0, x1, y, t, color);
        hLine(dc, x0, x1, y + t + 1, t, color);
        break;
    case Underline::Dotted:
        hLine(dc, x0, x1, y, t, color, 1, 2);
        break;
    case Underline::Dash:
        hLine(dc, x0, x1, y, t, color, 4, 6);
        break;
    case Underline::Thick:
        hLine(dc, x0, x1, y, 2 * t, color);
        break;
    case Underline::Wave:
        hLine(dc, x0, x1, y, t, color, 2, 4);
        hLine(dc, x0 + 2, x1, y + t, t, color, 2, 4);
        break;
    }
    if (piece.strike == Strike::None)
        return;
    const int middle = baseline - m.ascent / 3;
    if (piece.strike == Strike::Single) {
        hLine(dc, x0, x0 + piece.width, middle, t, color);
    } else {
        hLine(dc, x0, x0 + piece.width, middle - t, t, color);
        hLine(dc, x0, x0 + piece.width, middle + t, t, color);
    }
}

// A picture in its box; one without pixels is the box's outline.
void drawPicture(DeviceContext& dc, const RichTextPiece& piece, int left, int baseline) {
    const RichTextPicture& pic = *piece.picture;
    Rect box{left + piece.x, baseline - pic.height, left + piece.x + pic.width, baseline};
    if (pic.image.width > 0) {
        drawRgbaImage(dc, pic.image, box);
        return;
    }
    Brush grey = Brush::solid(rgb(128, 128, 128));
    dc.fillRect({box.left, box.top, box.right, std::min(box.top + 1, box.bottom)}, grey);
    dc.fillRect({box.left, std::max(box.bottom - 1, box.top), box.right, box.bottom}, grey);
    dc.fillRect({box.left, box.top, std::min(box.left + 1, box.right), box.bottom}, grey);
    dc.fillRect({std::max(box.right - 1, box.left), box.top, box.right, box.bottom}, grey);
}

} // namespace

RichTextView::RichTextView() = default;

bool RichTextView::onCreate() {
    modifyStyle(0, kStyleBorder | kStyleVScroll);
    setBackground(rgb(255, 255, 255));
    return true;
}

void RichTextView::streamIn(const StreamReader& read, size_t chunkSize) {
    RtfReader reader;
    std::vector<char> buffer(std::clamp<size_t>(chunkSize, 1, size_t(1) << 20));
    size_t total = 0;
    while (total < kMaxStreamBytes) {
        size_t n = read(buffer.data(), std::min(buffer.size(), kMaxStreamBytes - total));
        if (n == 0)
            break;
        n = std::min(n, buffer.size());
        reader.feed(std::string_view(buffer.data(), n));
        total += n;
    }
    setDocument(reader.finish());
}

void RichTextView::setDocument(RichTextDocument doc) {
    document_ = std::move(doc);
    layout_ = RichTextLayout();
    scroll_ = 0;
    relayout();
    invalidate();
}

const RichTextLayout& RichTextView::layout() {
    int width = std::max(clientRect().width() - 2 * kMargin, 1);
    if (layout_.width != width)
        layout_ = layoutRichText(document_, width, fonts_);
    return layout_;
}

void RichTextView::relayout() {
    if (!exists())
        return;
    layout();
    updateBar();
}

void RichTextView::updateBar() {
    int page = std::max(clientRect().height() - 2 * kMargin, 0);
    scroll_ = std::clamp(scroll_, 0, std::max(layout_.height - page, 0));
    setScrollInfo(kScrollBarVertical, {0, std::max(layout_.height - 1, 0), page, scroll_});
    // Always shown, as the control was made: disabled while all fits.
    enableScrollBar(kScrollBarVertical, layout_.height > page);
}

void RichTextView::scrollTo(int y) {
    int before = scroll_;
    scroll_ = y;
    updateBar();
    if (scroll_ != before)
        invalidate();
}

void RichTextView::onSize(Size) {
    relayout();
    invalidate();
}

void RichTextView::onPaint(DeviceContext& dc, const Rect& area) {
    const RichTextLayout& l = layout();
    Rect inner = clientRect().inflate(-kMargin, -kMargin);
    StateSaver saved(dc);
    dc.intersectClipRect(inner);
    dc.setBkMode(BackgroundMode::Transparent);
    for (const RichTextLine& line : l.lines) {
        int top = inner.top + line.y - scroll_;
        if (top >= area.bottom || top + line.height <= area.top)
            continue;
        for (const RichTextPiece& piece : line.pieces) {
            int baseline = top + line.ascent - piece.rise;
            ColorRef ink = piece.color.value_or(rgb(0, 0, 0));
            if (piece.picture) {
                drawPicture(dc, piece, inner.left, baseline);
            } else {
                dc.selectFont(piece.font);
                dc.setTextColor(ink);
                dc.textOut({inner.left + piece.x, baseline - piece.font->metrics().ascent},
                           piece.text);
            }
            drawDecorations(dc, piece, inner.left, baseline, ink);
        }
    }
}

void RichTextView::onVScroll(int code, int pos, Window*) {
    int page = std::max(clientRect().height() - 2 * kMargin, kLineStep);
    switch (code) {
    case kScrollLineUp:
        scrollTo(scroll_ - kLineStep);
        break;
    case kScrollLineDown:
        scrollTo(scroll_ + kLineStep);
        break;
    case kScrollPageUp:
        scrollTo(scroll_ - page);
        break;
    case kScrollPageDown:
        scrollTo(scroll_ + page);
        break;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        scrollTo(pos);
        break;
    case kScrollTop:
        scrollTo(0);
        break;
    case kScrollBottom:
        scrollTo(layout_.height);
        break;
    default:
        break;
    }
}

void RichTextView::onMouseWheel(Point, int delta, uint32_t) {
    scrollTo(scroll_ - delta / 120 * 3 * kLineStep);
}

bool RichTextView::onKeyDown(int key) {
    switch (key) {
    case kKeyUp:
        onVScroll(kScrollLineUp, 0, nullptr);
        return true;
    case kKeyDown:
        onVScroll(kScrollLineDown, 0, nullptr);
        return true;
    case kKeyPageUp:
        onVScroll(kScrollPageUp, 0, nullptr);
        return true;
    case kKeyPageDown:
        onVScroll(kScrollPageDown, 0, nullptr);
        return true;
    case kKeyHome:
        scrollTo(0);
        return true;
    case kKeyEnd:
        scrollTo(layout_.height);
        return true;
    default:
        return false;
    }
}

} // namespace platform
