#include "platform/ui/edit.h"

#include "platform/backend/keys.h"
#include "platform/base/text.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/control_drawing.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kInset = 4; // edge and margin before the text
constexpr int kSystemLimit = 30000;

std::u32string decode(std::string_view s) {
    std::u32string out;
    size_t pos = 0;
    while (pos < s.size())
        out.push_back(nextUtf8(s, pos));
    return out;
}
std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        appendUtf8(out, c);
    return out;
}
} // namespace

bool Edit::createEdit(Window& parent, int id, const Rect& rect, std::string_view text,
                      uint32_t style) {
    return create(parent, rect, style | kStyleChild, id, text);
}

bool Edit::onCreate() {
    setWantsDoubleClicks(true);
    chars_ = decode(text());
    caret_ = anchor_ = int(chars_.size());
    return true;
}

const Font& Edit::drawFont() const {
    return font() ? *font() : *Font::systemFont();
}

int Edit::selectionStart() const {
    return std::min(caret_, anchor_);
}
int Edit::selectionEnd() const {
    return std::max(caret_, anchor_);
}

void Edit::setSelection(int start, int end) {
    int n = int(chars_.size());
    anchor_ = start < 0 ? n : std::min(start, n);
    caret_ = end < 0 ? n : std::min(end, n);
    keepCaretInView();
    invalidate();
}

int Edit::widthOf(int chars) const {
    return drawFont().textWidth(encode(std::u32string_view(chars_).substr(0, size_t(chars))));
}

int Edit::charAt(int x) const {
    int target = x - kInset + scroll_;
    int best = 0;
    for (int i = 1; i <= int(chars_.size()); ++i) {
        int w = widthOf(i);
        int prev = widthOf(i - 1);
        if (target >= (prev + w) / 2)
            best = i;
        else
            break;
    }
    return best;
}

void Edit::keepCaretInView() {
    int room = std::max(clientRect().width() - 2 * kInset, 1);
    int x = widthOf(caret_);
    if (x - scroll_ > room)
        scroll_ = x - room;
    if (x < scroll_)
        scroll_ = std::max(x - room / 3, 0);
}

void Edit::syncText() {
    syncing_ = true;
    setText(encode(chars_));
    syncing_ = false;
}

void Edit::onSetText(const std::string& text) {
    if (syncing_)
        return;
    chars_ = decode(text);
    caret_ = anchor_ = int(chars_.size());
    scroll_ = 0;
    keepCaretInView();
    invalidate();
}

void Edit::changed() {
    syncText();
    keepCaretInView();
    invalidate();
    if (Window* p = parent())
        p->send({kMsgCommand, makeParam(uint16_t(id()), uint16_t(kEditChange)), 0, this});
}

void Edit::replaceSelection(std::string_view utf8) {
    std::u32string add = decode(utf8);
    int start = selectionStart();
    int end = selectionEnd();
    int limit = limit_ > 0 ? limit_ : kSystemLimit;
    size_t room = size_t(std::max(limit - (int(chars_.size()) - (end - start)), 0));
    if (add.size() > room)
        add.resize(room);
    if (add.empty() && start == end)
        return;
    chars_.replace(size_t(start), size_t(end - start), add);
    caret_ = anchor_ = start + int(add.size());
    changed();
}

bool Edit::onKeyDown(int key) {
    int n = int(chars_.size());
    auto moveTo = [&](int pos) {
        caret_ = anchor_ = std::clamp(pos, 0, n);
        keepCaretInView();
        invalidate();
        return true;
    };
    switch (key) {
    case kKeyLeft:
        return moveTo(caret_ != anchor_ ? selectionStart() : caret_ - 1);
    case kKeyRight:
        return moveTo(caret_ != anchor_ ? selectionEnd() : caret_ + 1);
    case kKeyHome:
        return moveTo(0);
    case kKeyEnd:
        return moveTo(n);
    case kKeyDelete:
        if (style() & kEditReadOnly)
            return true;
        if (caret_ == anchor_ && caret_ < n)
            anchor_ = caret_ + 1;
        replaceSelection({});
        return true;
    default:
        return false;
    }
}

bool Edit::onChar(char32_t c) {
    if (style() & kEditReadOnly)
        return c >= 0x20 || c == 0x08;
    if (c == 0x08) {
        if (caret_ == anchor_ && caret_ > 0)
            anchor_ = caret_ - 1;
        replaceSelection({});
        return true;
    }
    // Enter, Escape and Tab belong to the dialog.
    if (c < 0x20 || c == 0x7F)
        return false;
    std::string s;
    appendUtf8(s, c);
    replaceSelection(s);
    return true;
}

void Edit::onSetFocus(Window*) {
    // Tabbing or clicking into a dialog's field selects its text, so typing replaces it.
    anchor_ = 0;
    caret_ = int(chars_.size());
    keepCaretInView();
    invalidate();
}

void Edit::onLeftDown(Point p, uint32_t) {
    setFocus();
    caret_ = anchor_ = charAt(p.x);
    dragging_ = true;
    setCapture();
    keepCaretInView();
    invalidate();
}

void Edit::onMouseMove(Point p, uint32_t) {
    if (!dragging_)
        return;
    caret_ = charAt(p.x);
    keepCaretInView();
    invalidate();
}

void Edit::onLeftUp(Point, uint32_t) {
    if (!dragging_)
        return;
    dragging_ = false;
    releaseCapture();
}

void Edit::onLeftDoubleClick(Point, uint32_t) {
    anchor_ = 0;
    caret_ = int(chars_.size());
    keepCaretInView();
    invalidate();
}

void Edit::onPaint(DeviceContext& dc, const Rect&) {
    Rect inner = drawSunkenEdge(dc, clientRect());
    bool readOnly = (style() & kEditReadOnly) != 0;
    dc.fillRect(inner, Brush::solid(isEnabled() && !readOnly ? kColorWindow : kColorFace));
    selectControlFont(dc, font());
    dc.setBkMode(BackgroundMode::Transparent);
    const FontMetrics& fm = drawFont().metrics();
    int top = inner.top + std::max((inner.height() - fm.height) / 2, 0);
    int x0 = kInset - scroll_;
    dc.selectClipRect(inner.inflate(-1, 0));
    int s = selectionStart(), e = selectionEnd();
    bool focused = hasFocus();
    auto drawPart = [&](int from, int to, ColorRef colour) {
        if (from >= to)
            return;
        Point at{x0 + widthOf(from), top};
        dc.setTextColor(colour);
        dc.textOut(at, encode(std::u32string_view(chars_).substr(size_t(from), size_t(to - from))));
    };
    ColorRef ink = isEnabled() ? kColorDark : kColorShadow;
    if (focused && s != e) {
        drawPart(0, s, ink);
        dc.fillRect({x0 + widthOf(s), top, x0 + widthOf(e), top + fm.height},
                    Brush::solid(kColorHighlight));
        drawPart(s, e, kColorHighlightText);
        drawPart(e, int(chars_.size()), ink);
    } else {
        drawPart(0, int(chars_.size()), ink);
    }
    if (focused && s == e && !readOnly) {
        int cx = x0 + widthOf(caret_);
        dc.fillRect({cx, top, cx + 1, top + fm.height}, Brush::solid(kColorDark));
    }
    dc.selectClipRect(std::nullopt);
}

} // namespace platform
