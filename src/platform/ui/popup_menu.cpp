#include "platform/ui/popup_menu.h"

#include "platform/backend/keys.h"
#include "platform/base/text.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/control_drawing.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kEdge = 3;            // the raised edge and one pixel of face inside it
constexpr int kCaptionLeft = 20;    // from the row's left to its caption
constexpr int kCaptionRight = 16;   // from the shortcut (or caption) to the row's right
constexpr int kShortcutGap = 24;    // between a caption and its shortcut
constexpr int kSeparatorHeight = 8; // a separator's row
constexpr int kItemPadding = 6;     // an item's row beyond the font's line height

std::string_view beforeTab(std::string_view text) {
    return text.substr(0, text.find('\t'));
}

const Font& menuFont() {
    const FontPtr& f = dialogFont();
    return f ? *f : *Font::systemFont();
}

} // namespace

std::string menuItemCaption(std::string_view text) {
    std::string_view caption = beforeTab(text);
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i; // "&&" keeps one '&'; "&x" keeps the x
        out.push_back(caption[i]);
    }
    return out;
}

std::string menuItemShortcut(std::string_view text) {
    size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string() : std::string(text.substr(tab + 1));
}

char32_t menuItemMnemonic(std::string_view text) {
    std::string_view caption = beforeTab(text);
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        size_t pos = i + 1;
        char32_t c = nextUtf8(caption, pos);
        return c < 0x80 ? char32_t(asciiLower(char(c))) : c;
    }
    return 0;
}

// One item's row: a child window captioned as the item reads, so that the
// automation finds it by that caption; the menu draws it and takes its input.
class PopupMenu::Row : public Window {
public:
    Row(PopupMenu& menu, int index) : menu_(menu), index_(index) {}

protected:
    bool onEraseBackground(DeviceContext&) override { return true; }
    void onPaint(DeviceContext& dc, const Rect&) override {
        menu_.paintItem(dc, index_, clientRect());
    }

private:
    PopupMenu& menu_;
    int index_;
};

PopupMenu::PopupMenu() = default;

PopupMenu::~PopupMenu() = default;

int PopupMenu::rowHeight(int index) const {
    if (items_[size_t(index)].id == 0)
        return kSeparatorHeight;
    return menuFont().metrics().height + kItemPadding;
}

Size PopupMenu::measure() const {
    const Font& font = menuFont();
    int captions = 0;
    int shortcuts = 0;
    int height = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        height += rowHeight(int(i));
        if (items_[i].id == 0)
            continue;
        captions = std::max(captions, font.textWidth(menuItemCaption(items_[i].text)));
        shortcuts = std::max(shortcuts, font.textWidth(menuItemShortcut(items_[i].text)));
    }
    int width =
        kCaptionLeft + captions + (shortcuts > 0 ? kShortcutGap + shortcuts : 0) + kCaptionRight;
    return {width + 2 * kEdge, height + 2 * kEdge};
}

Rect PopupMenu::itemRect(int index) const {
    if (index < 0 || index >= int(items_.size()))
        return {};
    int y = kEdge;
    for (int i = 0; i < index; ++i)
        y += rowHeight(i);
    return {kEdge, y, clientRect().width() - kEdge, y + rowHeight(index)};
}

int PopupMenu::itemAt(Point p) const {
    for (int i = 0; i < int(items_.size()); ++i)
        if (itemRect(i).contains(p))
            return i;
    return -1;
}

bool PopupMenu::selectable(int index) const {
    return index >= 0 && index < int(items_.size()) && items_[size_t(index)].id != 0 &&
           items_[size_t(index)].enabled;
}

int PopupMenu::track(WindowSystem& system, Window* owner, Point at, std::vector<MenuItem> items) {
    if (exists() || items.empty())
        return 0;
    items_ = std::move(items);
    highlighted_ = -1;
    chosen_ = 0;
    ended_ = false;
    Size size = measure();
    Size desk = system.metrics().desktop;
    at.x = std::max(std::min(at.x, desk.cx - size.cx), 0);
    at.y = std::max(std::min(at.y, desk.cy - size.cy), 0);
    Window* top = owner ? owner->topLevel() : nullptr;
    if (!createTopLevel(system, Rect::fromSize(at, size), kStylePopup | kStyleClipChildren, {},
                        kExStyleTopmost, top))
        return 0;
    for (int i = 0; i < int(items_.size()); ++i) {
        auto row = std::make_unique<Row>(*this, i);
        uint32_t style =
            kStyleChild | kStyleVisible | (selectable(i) ? 0u : uint32_t(kStyleDisabled));
        if (!row->create(*this, itemRect(i), style, items_[size_t(i)].id,
                         menuItemCaption(items_[size_t(i)].text))) {
            destroy();
            rows_.clear();
            return 0;
        }
        row->setFont(dialogFont(), false);
        rows_.push_back(std::move(row));
    }
    highlight(step(-1, 1));
    // Every press and release comes here, so that one outside dismisses the menu.
    setCapture();
    runModal();
    ended_ = true;
    releaseCapture();
    // The rows' windows go with the menu's.
    destroy();
    rows_.clear();
    return chosen_;
}

void PopupMenu::highlight(int index) {
    if (!selectable(index))
        index = -1;
    if (index == highlighted_)
        return;
    for (int i : {highlighted_, index})
        if (i >= 0 && i < int(rows_.size()))
            rows_[size_t(i)]->invalidate();
    highlighted_ = index;
}

int PopupMenu::step(int from, int dir) const {
    int n = int(items_.size());
    // From nothing, Down starts at the first item and Up at the last.
    int start = from >= 0 ? from : dir > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        int i = ((start + dir * k) % n + n) % n;
        if (selectable(i))
            return i;
    }
    return -1;
}

void PopupMenu::choose(int index) {
    if (ended_ || !selectable(index))
        return;
    ended_ = true;
    chosen_ = items_[size_t(index)].id;
    endDialog(chosen_);
}

void PopupMenu::dismiss() {
    if (ended_)
        return;
    ended_ = true;
    chosen_ = 0;
    endDialog(0);
}

bool PopupMenu::onDialogKey(int key) {
    switch (key) {
    case kKeyEnter:
        if (highlighted_ >= 0)
            choose(highlighted_);
        else
            dismiss();
        return true;
    case kKeyEscape:
        dismiss();
        return true;
    case kKeyTab:
        return true; // no other control to go to
    default:
        return false;
    }
}

bool PopupMenu::onKeyDown(int key) {
    switch (key) {
    case kKeyUp:
        highlight(step(highlighted_, -1));
        return true;
    case kKeyDown:
        highlight(step(highlighted_, 1));
        return true;
    case kKeyHome:
        highlight(step(-1, 1));
        return true;
    case kKeyEnd:
        highlight(step(-1, -1));
        return true;
    default:
        return false;
    }
}

bool PopupMenu::onChar(char32_t c) {
    if (c <= 0x20)
        return false;
    char32_t wanted = c < 0x80 ? char32_t(asciiLower(char(c))) : c;
    for (int i = 0; i < int(items_.size()); ++i) {
        if (selectable(i) && menuItemMnemonic(items_[size_t(i)].text) == wanted) {
            choose(i);
            return true;
        }
    }
    return true;
}

void PopupMenu::onMouseMove(Point p, uint32_t) {
    highlight(itemAt(p));
}

void PopupMenu::onLeftDown(Point p, uint32_t) {
    if (!clientRect().contains(p)) {
        dismiss();
        return;
    }
    highlight(itemAt(p));
}

void PopupMenu::onLeftUp(Point p, uint32_t) {
    // A release on an edge, a separator or a greyed item keeps the menu open.
    int i = itemAt(p);
    if (selectable(i))
        choose(i);
}

void PopupMenu::onCaptureLost(Window* next) {
    // Another window took the mouse: the menu gives up.
    if (next != this)
        dismiss();
}

void PopupMenu::onPaint(DeviceContext& dc, const Rect& area) {
    Rect r = clientRect();
    dc.fillRect(area, Brush::solid(kColorFace));
    drawBevel(dc, r, kColorFace, kColorDark);
    drawBevel(dc, r.inflate(-1, -1), kColorLight, kColorShadow);
}

void PopupMenu::paintItem(DeviceContext& dc, int index, const Rect& r) const {
    if (index < 0 || index >= int(items_.size()))
        return;
    const MenuItem& item = items_[size_t(index)];
    if (item.id == 0) {
        dc.fillRect(r, Brush::solid(kColorFace));
        int y = r.top + r.height() / 2 - 1;
        dc.fillRect({r.left + 1, y, r.right - 1, y + 1}, Brush::solid(kColorShadow));
        dc.fillRect({r.left + 1, y + 1, r.right - 1, y + 2}, Brush::solid(kColorLight));
        return;
    }
    bool lit = index == highlighted_;
    dc.fillRect(r, Brush::solid(lit ? kColorHighlight : kColorFace));
    selectControlFont(dc, dialogFont());
    dc.setBkMode(BackgroundMode::Transparent);
    std::string caption(beforeTab(item.text));
    std::string shortcut = menuItemShortcut(item.text);
    auto draw = [&](int dx, int dy, ColorRef colour) {
        dc.setTextColor(colour);
        Rect text{r.left + kCaptionLeft + dx, r.top + dy, r.right - kCaptionRight + dx,
                  r.bottom + dy};
        dc.drawText(caption, text, kTextSingleLine | kTextVCenter);
        if (!shortcut.empty()) {
            Rect right = text;
            dc.drawText(shortcut, right,
                        kTextSingleLine | kTextVCenter | kTextRight | kTextNoPrefix);
        }
    };
    if (!item.enabled) {
        // Greyed: etched into the face.
        draw(1, 1, kColorLight);
        draw(0, 0, kColorShadow);
        return;
    }
    draw(0, 0, lit ? kColorHighlightText : kColorDark);
}

std::string PopupMenu::automationText() const {
    std::string out;
    for (const MenuItem& item : items_) {
        if (item.id == 0)
            continue;
        if (!out.empty())
            out += '\n';
        out += menuItemCaption(item.text);
    }
    return out;
}

void PopupMenu::automationDetails(JsonObject& out) const {
    std::string list = "[";
    for (const MenuItem& item : items_) {
        if (list.size() > 1)
            list += ',';
        if (item.id == 0) {
            list += "{\"separator\":true}";
            continue;
        }
        JsonObject o;
        o.set("text", menuItemCaption(item.text));
        o.set("enabled", item.enabled);
        list += o.str();
    }
    list += "]";
    out.setRaw("items", list);
    if (highlighted_ >= 0)
        out.set("highlighted", menuItemCaption(items_[size_t(highlighted_)].text));
    else
        out.setNull("highlighted");
}

} // namespace platform
