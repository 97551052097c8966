#include "platform/web/period_controls.h"

#include "platform/base/i18n.h"
#include "platform/base/text.h"
#include "platform/gfx/font.h"
#include "platform/ui/control_drawing.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {
namespace {

// The inner light edge of raised controls, lighter than the face.
const ColorRef kLight = rgb(223, 223, 223);

// The dialog font of the time, 8 points.
const FontPtr& controlFont() {
    static const FontPtr font = [] {
        FontDescription d;
        d.face = "Arial";
        d.height = -11;
        d.charset = 161;
        FontPtr f = Font::create(d);
        return f ? f : Font::systemFont();
    }();
    return font;
}

std::string px(int n) {
    return std::to_string(n) + "px";
}

void edge(DeviceContext& dc, const Rect& r, ColorRef topLeft, ColorRef bottomRight) {
    if (!r.isEmpty())
        drawBevel(dc, r, topLeft, bottomRight);
}

Rect inset(const Rect& r, int n) {
    return {r.left + n, r.top + n, std::max(r.left + n, r.right - n),
            std::max(r.top + n, r.bottom - n)};
}

void sunken(DeviceContext& dc, const Rect& r, ColorRef fill) {
    dc.fillRect(inset(r, 2), Brush::solid(fill));
    edge(dc, r, kColorShadow, kColorLight);
    edge(dc, inset(r, 1), kColorDark, kLight);
}

void raised(DeviceContext& dc, const Rect& r) {
    dc.fillRect(inset(r, 2), Brush::solid(kColorFace));
    edge(dc, r, kColorLight, kColorDark);
    edge(dc, inset(r, 1), kLight, kColorShadow);
}

void text(DeviceContext& dc, Point at, const std::string& s, ColorRef color, const Rect& clip) {
    StateSaver saved(dc);
    dc.intersectClipRect(clip);
    dc.selectFont(controlFont());
    dc.setTextColor(color);
    dc.setBkMode(BackgroundMode::Transparent);
    dc.textOut(at, s);
}

int textTop(const Rect& r) {
    return r.top + (r.height() - controlFont()->metrics().height) / 2;
}

void disc(DeviceContext& dc, const Rect& r, ColorRef color, double from, double to) {
    double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
    double rad = r.width() / 2.0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            double d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (rad * rad);
            if (d <= to && d >= from)
                dc.setPixel({x, y}, color);
        }
}

} // namespace

int controlTextWidth(const std::string& text) {
    return controlFont()->textWidth(text);
}

ControlKind controlKind(std::string_view tag, const AttributeLookup& attribute) {
    if (tag == "select") {
        std::optional<int> rows = attributeNumber(attribute("size"), 100);
        return (rows && *rows > 1) || attribute("multiple") ? ControlKind::ListBox
                                                            : ControlKind::Select;
    }
    if (tag == "textarea")
        return ControlKind::TextArea;
    if (tag == "button")
        return ControlKind::Button;
    if (tag != "input")
        return ControlKind::None;
    const char* typeText = attribute("type");
    std::string type = asciiLower(typeText ? typeText : "");
    if (type == "hidden")
        return ControlKind::Hidden;
    if (type == "checkbox")
        return ControlKind::CheckBox;
    if (type == "radio")
        return ControlKind::Radio;
    if (type == "submit" || type == "reset" || type == "button")
        return ControlKind::Button;
    if (type == "image")
        return ControlKind::None;
    return ControlKind::TextField;
}

std::string controlLabel(ControlKind kind, const AttributeLookup& attribute) {
    const char* value = attribute("value");
    if (kind == ControlKind::Button && !value) {
        const char* typeText = attribute("type");
        std::string type = asciiLower(typeText ? typeText : "");
        return type == "reset" ? tr("Reset") : type == "submit" ? tr("Submit Query") : "";
    }
    return value ? value : "";
}

std::string controlStyle(std::string_view tag, const AttributeLookup& attribute) {
    ControlKind kind = controlKind(tag, attribute);
    const int charWidth = std::max(controlFont()->metrics().averageCharWidth, 5);
    auto number = [&](const char* name, int fallback, int limit) {
        std::optional<int> n = attributeNumber(attribute(name), limit);
        return n && *n > 0 ? *n : fallback;
    };
    switch (kind) {
    case ControlKind::None:
        return {};
    case ControlKind::Hidden:
        return "display:none;";
    case ControlKind::TextField:
        return "width:" + px(number("size", 20, 500) * charWidth + 10) + ";height:22px;";
    case ControlKind::CheckBox:
    case ControlKind::Radio:
        return "width:13px;height:13px;margin:3px 3px 3px 4px;vertical-align:middle;";
    case ControlKind::Button:
        if (tag == "button")
            return "border:2px outset #c0c0c0;background-color:#c0c0c0;padding:1px 6px;"
                   "font-family:Arial;font-size:11px;";
        return "width:" + px(controlFont()->textWidth(controlLabel(kind, attribute)) + 16) +
               ";height:23px;";
    case ControlKind::Select:
        return "height:21px;";
    case ControlKind::ListBox: {
        std::optional<int> rows = attributeNumber(attribute("size"), 100);
        return "height:" + px((rows && *rows > 1 ? *rows : 4) * 14 + 4) + ";";
    }
    case ControlKind::TextArea:
        return "width:" + px(number("cols", 20, 500) * charWidth + 4) +
               ";height:" + px(number("rows", 2, 200) * 14 + 4) +
               ";border:2px inset #c0c0c0;background-color:white;padding:1px 18px 1px 2px;"
               "overflow:hidden;white-space:pre;font-family:'Courier New';font-size:13px;";
    }
    return {};
}

void drawControl(DeviceContext& dc, const Rect& box, ControlKind kind, const std::string& label,
                 bool checked, bool password) {
    switch (kind) {
    case ControlKind::TextField: {
        sunken(dc, box, rgb(255, 255, 255));
        std::string shown = password ? std::string(label.size(), '*') : label;
        Rect inner = inset(box, 3);
        text(dc, {inner.left + 1, textTop(box)}, shown, rgb(0, 0, 0), inner);
        return;
    }
    case ControlKind::CheckBox: {
        Rect r = Rect::fromSize(box.topLeft(), {13, 13});
        sunken(dc, r, rgb(255, 255, 255));
        // The tick: down three pixels, then up four.
        static const int kDrop[7] = {2, 3, 4, 3, 2, 1, 0};
        if (checked)
            for (int i = 0; i < 7; ++i) {
                int x = r.left + 3 + i, y = r.top + 3 + kDrop[i];
                dc.fillRect({x, y, x + 1, y + 3}, Brush::solid(rgb(0, 0, 0)));
            }
        return;
    }
    case ControlKind::Radio: {
        Rect r = Rect::fromSize(box.topLeft(), {12, 12});
        disc(dc, r, kColorShadow, 0.70, 1.0);
        disc(dc, inset(r, 1), rgb(255, 255, 255), 0.0, 0.70);
        if (checked)
            disc(dc, inset(r, 4), rgb(0, 0, 0), 0.0, 1.0);
        return;
    }
    case ControlKind::Button: {
        raised(dc, box);
        int w = controlFont()->textWidth(label);
        text(dc, {box.left + (box.width() - w) / 2, textTop(box)}, label, rgb(0, 0, 0),
             inset(box, 2));
        return;
    }
    case ControlKind::Select: {
        sunken(dc, box, rgb(255, 255, 255));
        Rect inner = inset(box, 2);
        Rect arrow{std::max(inner.left, inner.right - 16), inner.top, inner.right, inner.bottom};
        raised(dc, arrow);
        int cx = (arrow.left + arrow.right) / 2, cy = (arrow.top + arrow.bottom) / 2 - 1;
        for (int i = 0; i < 4; ++i)
            dc.fillRect({cx - 3 + i, cy + i, cx + 4 - i, cy + i + 1}, Brush::solid(rgb(0, 0, 0)));
        text(dc, {inner.left + 2, textTop(box)}, label, rgb(0, 0, 0),
             {inner.left, inner.top, arrow.left, inner.bottom});
        return;
    }
    case ControlKind::ListBox: {
        sunken(dc, box, rgb(255, 255, 255));
        Rect inner = inset(box, 2);
        int y = inner.top;
        for (size_t from = 0; from <= label.size() && y < inner.bottom; y += 14) {
            size_t to = std::min(label.find('\n', from), label.size());
            text(dc, {inner.left + 2, y}, label.substr(from, to - from), rgb(0, 0, 0), inner);
            from = to + 1;
        }
        return;
    }
    case ControlKind::TextArea: {
        // The scroll bar such a field always showed, in its right padding.
        Rect bar{std::max(box.left, box.right - 2 - 16), box.top + 2, box.right - 2,
                 box.bottom - 2};
        dc.fillRect(bar, Brush::solid(kLight));
        if (bar.height() >= 32) {
            raised(dc, {bar.left, bar.top, bar.right, bar.top + 16});
            raised(dc, {bar.left, bar.bottom - 16, bar.right, bar.bottom});
        }
        return;
    }
    case ControlKind::None:
    case ControlKind::Hidden:
        return;
    }
}

Size imagePlaceholderSize(const std::string& alt) {
    int textWidth = alt.empty() ? 0 : controlFont()->textWidth(alt) + 4;
    return {2 + 2 + 16 + textWidth + 4,
            std::max(2 + 2 + 16 + 2, controlFont()->metrics().height + 8)};
}

void drawImagePlaceholder(DeviceContext& dc, const Rect& box, const std::string& alt) {
    if (box.isEmpty())
        return;
    edge(dc, box, kColorShadow, kColorLight);
    // The broken-picture sign: a small framed page with a red mark.
    Rect icon = Rect::fromSize({box.left + 3, box.top + 3}, {14, 16}).intersect(inset(box, 1));
    if (!icon.isEmpty()) {
        dc.fillRect(icon, Brush::solid(rgb(255, 255, 255)));
        edge(dc, icon, kColorShadow, kColorShadow);
        Rect mark = Rect::fromSize({icon.left + 4, icon.top + 5}, {6, 6}).intersect(icon);
        dc.fillRect(mark, Brush::solid(rgb(255, 0, 0)));
    }
    if (!alt.empty())
        text(dc, {box.left + 2 + 16 + 4, box.top + 4}, alt, rgb(0, 0, 0), inset(box, 1));
}

} // namespace platform
