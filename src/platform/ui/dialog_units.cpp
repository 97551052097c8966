#include "platform/ui/dialog_units.h"

namespace platform {

namespace {
// Rounded a * b / c, halves away from zero, as the system's conversion does.
int mulDiv(int a, int b, int c) {
    int64_t p = int64_t(a) * b;
    int64_t half = c / 2;
    return int(p >= 0 ? (p + half) / c : -((-p + half) / c));
}
} // namespace

const FontPtr& dialogFont() {
    static const FontPtr font = [] {
        FontDescription d;
        d.face = "MS Sans Serif";
        d.height = pointSizeToHeight(80);
        FontPtr f = Font::create(d);
        return f ? f : Font::systemFont();
    }();
    return font;
}

DialogUnits DialogUnits::of(const Font& font) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int width = font.textWidth(kLetters);
    DialogUnits u;
    u.baseX = std::max((width / 26 + 1) / 2, 1);
    u.baseY = std::max(font.metrics().height, 1);
    return u;
}

DialogUnits DialogUnits::standard() {
    const FontPtr& f = dialogFont();
    return f ? of(*f) : DialogUnits{};
}

int DialogUnits::toPixelsX(int units) const {
    return mulDiv(units, baseX, 4);
}
int DialogUnits::toPixelsY(int units) const {
    return mulDiv(units, baseY, 8);
}
Rect DialogUnits::toPixels(const Rect& u) const {
    return {toPixelsX(u.left), toPixelsY(u.top), toPixelsX(u.right), toPixelsY(u.bottom)};
}
Size DialogUnits::toPixels(Size u) const {
    return {toPixelsX(u.cx), toPixelsY(u.cy)};
}

} // namespace platform
