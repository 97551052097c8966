#include "platform/ui/list_box.h"

#include "platform/backend/keys.h"
#include "platform/base/text.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/control_drawing.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kTextMargin = 2;
constexpr int kWheelLines = 3;
constexpr int kMaxLines = 1 << 20; // bounds what a caller can pour into one list
} // namespace

bool ListBox::createList(Window& parent, int id, const Rect& rect, uint32_t style) {
    return create(parent, rect, style | kStyleChild | kStyleBorder, id);
}

bool ListBox::onCreate() {
    setWantsDoubleClicks(true);
    if (!(style() & kListBoxNoIntegralHeight)) {
        int lines = std::max(clientRect().height() / itemHeight(), 1);
        int extra = clientRect().height() - lines * itemHeight();
        if (extra > 0) {
            Rect r = rect();
            r.bottom -= extra;
            move(r, false);
        }
    }
    updateScrollBars();
    return true;
}

void ListBox::onSetFont(FontPtr font, bool redraw) {
    Window::onSetFont(std::move(font), redraw);
    updateScrollBars();
    if (redraw)
        invalidate();
}

int ListBox::itemHeight() const {
    const FontPtr& f = font() ? font() : Font::systemFont();
    return std::max(f ? f->metrics().height : 16, 1);
}

int ListBox::visibleLines() const {
    return std::max(clientRect().height() / itemHeight(), 1);
}

Rect ListBox::lineRect(int index) const {
    int y = (index - top_) * itemHeight();
    return {0, y, clientRect().width(), y + itemHeight()};
}

int ListBox::lineAt(Point p) const {
    if (!clientRect().contains(p))
        return -1;
    int index = top_ + p.y / itemHeight();
    return index < count() ? index : -1;
}

int ListBox::insertString(int index, std::string_view text) {
    if (index > count() || index < -1 || count() >= kMaxLines)
        return -1;
    if (index == -1)
        index = count();
    items_.insert(items_.begin() + index, std::string(text));
    if (selection_ >= index)
        ++selection_;
    updateScrollBars();
    invalidate();
    return index;
}

int ListBox::deleteString(int index) {
    if (index < 0 || index >= count())
        return -1;
    items_.erase(items_.begin() + index);
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    updateScrollBars();
    invalidate();
    return count();
}

void ListBox::resetContent() {
    items_.clear();
    selection_ = -1;
    top_ = 0;
    hscroll_ = 0;
    updateScrollBars();
    invalidate();
}

std::string ListBox::getText(int index) const {
    return index >= 0 && index < count() ? items_[size_t(index)] : std::string();
}

bool ListBox::setItemText(int index, std::string_view text) {
    if (index < 0 || index >= count())
        return false;
    items_[size_t(index)] = std::string(text);
    invalidate(lineRect(index));
    return true;
}

int ListBox::findString(std::string_view prefix, int after) const {
    for (int n = 0; n < count(); ++n) {
        int i = (after + 1 + n) % count();
        if (istartsWith(items_[size_t(i)], prefix))
            return i;
    }
    return -1;
}

bool ListBox::setCurrentSelection(int index) {
    if (index < -1 || index >= count())
        return false;
    if (index != selection_) {
        if (selection_ >= 0)
            invalidate(lineRect(selection_));
        selection_ = index;
        if (index >= 0)
            invalidate(lineRect(index));
    }
    if (index >= 0)
        ensureVisible(index);
    return true;
}

void ListBox::setTopIndex(int index) {
    int top = std::clamp(index, 0, std::max(count() - visibleLines(), 0));
    if (top == top_)
        return;
    top_ = top;
    updateScrollBars();
    invalidate();
}

void ListBox::ensureVisible(int index) {
    if (index < top_)
        setTopIndex(index);
    else if (index >= top_ + visibleLines())
        setTopIndex(index - visibleLines() + 1);
}

void ListBox::setHorizontalExtent(int pixels) {
    extent_ = std::max(pixels, 0);
    updateScrollBars();
    invalidate();
}

void ListBox::updateScrollBars() {
    if (!exists())
        return;
    bool keep = (style() & kListBoxDisableNoScroll) != 0;
    int lines = visibleLines();
    top_ = std::clamp(top_, 0, std::max(count() - lines, 0));
    bool vNeeded = count() > lines;
    if (style() & kStyleVScroll || !keep) {
        if (keep)
            enableScrollBar(kScrollBarVertical, vNeeded);
        else
            showScrollBar(kScrollBarVertical, vNeeded);
        setScrollInfo(kScrollBarVertical, {0, std::max(count() - 1, 0), lines, top_});
    }
    if (extent_ > 0) {
        int width = clientRect().width();
        bool hNeeded = extent_ > width;
        hscroll_ = std::clamp(hscroll_, 0, std::max(extent_ - width, 0));
        if (keep)
            enableScrollBar(kScrollBarHorizontal, hNeeded);
        else
            showScrollBar(kScrollBarHorizontal, hNeeded);
        setScrollInfo(kScrollBarHorizontal, {0, extent_ - 1, width, hscroll_});
    }
}

void ListBox::notify(int code) {
    if (!(style() & kListBoxNotify))
        return;
    if (Window* p = parent())
        p->send({kMsgCommand, makeParam(uint16_t(id()), uint16_t(code)), 0, this});
}

void ListBox::selectByUser(int index) {
    if (index < 0 || index >= count())
        return;
    bool changed = index != selection_;
    setCurrentSelection(index);
    if (changed)
        notify(kListBoxSelChange);
}

void ListBox::onLeftDown(Point p, uint32_t) {
    setFocus();
    tracking_ = true;
    setCapture();
    selectByUser(lineAt(p));
}

void ListBox::onMouseMove(Point p, uint32_t) {
    if (!tracking_)
        return;
    // Dragging past an edge scrolls one line at a time.
    if (p.y < 0)
        selectByUser(std::max(top_ - 1, 0));
    else if (p.y >= clientRect().height())
        selectByUser(std::min(top_ + visibleLines(), count() - 1));
    else
        selectByUser(lineAt({std::clamp(p.x, 0, clientRect().width() - 1), p.y}));
}

void ListBox::onLeftUp(Point, uint32_t) {
    if (!tracking_)
        return;
    tracking_ = false;
    releaseCapture();
}

void ListBox::onLeftDoubleClick(Point p, uint32_t) {
    int line = lineAt(p);
    if (line < 0)
        return;
    selectByUser(line);
    notify(kListBoxDoubleClick);
}

void ListBox::onMouseWheel(Point, int delta, uint32_t) {
    setTopIndex(top_ - delta / 120 * kWheelLines);
}

bool ListBox::onKeyDown(int key) {
    if (count() == 0)
        return key == kKeyUp || key == kKeyDown || key == kKeyPageUp || key == kKeyPageDown;
    int page = std::max(visibleLines() - 1, 1);
    int from = selection_ < 0 ? top_ : selection_;
    int to = from;
    switch (key) {
    case kKeyUp:
        to = selection_ < 0 ? from : from - 1;
        break;
    case kKeyDown:
        to = selection_ < 0 ? from : from + 1;
        break;
    case kKeyPageUp:
        to = from - page;
        break;
    case kKeyPageDown:
        to = from + page;
        break;
    case kKeyHome:
        to = 0;
        break;
    case kKeyEnd:
        to = count() - 1;
        break;
    default:
        return false;
    }
    selectByUser(std::clamp(to, 0, count() - 1));
    return true;
}

bool ListBox::onChar(char32_t c) {
    // A letter jumps to the next line that starts with it.
    if (c <= 0x20)
        return false;
    std::string s;
    appendUtf8(s, c);
    int found = findString(s, selection_);
    if (found >= 0)
        selectByUser(found);
    return true;
}

void ListBox::onVScroll(int code, int pos, Window*) {
    int page = visibleLines();
    switch (code) {
    case kScrollLineUp:
        setTopIndex(top_ - 1);
        break;
    case kScrollLineDown:
        setTopIndex(top_ + 1);
        break;
    case kScrollPageUp:
        setTopIndex(top_ - page);
        break;
    case kScrollPageDown:
        setTopIndex(top_ + page);
        break;
    case kScrollThumbTrack:
    case kScrollThumbPosition:
        setTopIndex(pos);
        break;
    case kScrollTop:
        setTopIndex(0);
        break;
    case kScrollBottom:
        setTopIndex(count());
        break;
    default:
        break;
    }
}

void ListBox::onHScroll(int code, int pos, Window*) {
    int width = clientRect().width();
    int step = std::max(itemHeight() / 2, 4);
    int next = hscroll_;
    switch (code) {
    case kScrollLineUp:
        next -= step;
        break;
    case kScrollLineDown:
        next += step;
        break;
    case kScrollPageUp:
        next -= width;
        break;
    case kScrollPageDown:
        next += width;
        break;
    case kScrollThumbTrack:
    case kScrollThumbPosition:
        next = pos;
        break;
    default:
        return;
    }
    next = std::clamp(next, 0, std::max(extent_ - width, 0));
    if (next != hscroll_) {
        hscroll_ = next;
        updateScrollBars();
        invalidate();
    }
}

void ListBox::onPaint(DeviceContext& dc, const Rect& area) {
    dc.fillRect(area, Brush::solid(isEnabled() ? kColorWindow : kColorFace));
    selectControlFont(dc, font());
    dc.setBkMode(BackgroundMode::Transparent);
    int lines = visibleLines() + 1;
    for (int i = top_; i < count() && i < top_ + lines; ++i) {
        Rect line = lineRect(i);
        if (!line.intersects(area))
            continue;
        bool selected = i == selection_;
        if (selected)
            dc.fillRect(line, Brush::solid(kColorHighlight));
        dc.setTextColor(!isEnabled() ? kColorShadow : selected ? kColorHighlightText : kColorDark);
        Rect text = line.offset(kTextMargin - hscroll_, 0);
        text.right = std::max(text.right, text.left + extent_);
        dc.drawText(items_[size_t(i)], text, kTextSingleLine | kTextVCenter | kTextNoPrefix);
        if (selected && hasFocus())
            drawFocusRect(dc, line);
    }
}

} // namespace platform
