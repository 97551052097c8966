// Device context state: clipping, colours, selections, pixels and fills.
// The raster transfers live in blit.cpp, text in text_draw.cpp.

#include "platform/gfx/device_context.h"

#include "platform/gfx/dib.h"

namespace platform {

DeviceContext::DeviceContext(Surface& surface) : surface_(&surface) {}

void DeviceContext::setWindowClip(std::vector<Rect> rects) {
    windowClip_ = std::vector<Rect>();
    for (const Rect& r : rects)
        if (!r.isEmpty())
            windowClip_->push_back(r);
}

std::vector<Rect> DeviceContext::clipRects() const {
    std::vector<Rect> out;
    const std::vector<Rect> whole{surface_->bounds()};
    for (const Rect& w : windowClip_ ? *windowClip_ : whole) {
        Rect c = w.intersect(surface_->bounds());
        if (clipRect_)
            c = c.intersect(clipRect_->offset(origin_));
        if (!c.isEmpty())
            out.push_back(c);
    }
    return out;
}

Rect DeviceContext::clipBox() const {
    Rect box;
    for (const Rect& r : clipRects())
        box = box.unite(r);
    return box.isEmpty() ? Rect{} : box.offset(-origin_.x, -origin_.y);
}

void DeviceContext::save() {
    saved_.push_back({origin_, clipRect_, textColor_, bkColor_, bkMode_, font_, brush_, palette_,
                      paletteBackground_});
}

bool DeviceContext::restore() {
    if (saved_.empty())
        return false;
    State& s = saved_.back();
    origin_ = s.origin;
    clipRect_ = s.clipRect;
    textColor_ = s.textColor;
    bkColor_ = s.bkColor;
    bkMode_ = s.bkMode;
    font_ = std::move(s.font);
    brush_ = std::move(s.brush);
    palette_ = std::move(s.palette);
    paletteBackground_ = s.paletteBackground;
    saved_.pop_back();
    return true;
}

ColorRef DeviceContext::setTextColor(ColorRef c) {
    std::swap(c, textColor_);
    return c;
}
ColorRef DeviceContext::setBkColor(ColorRef c) {
    std::swap(c, bkColor_);
    return c;
}
BackgroundMode DeviceContext::setBkMode(BackgroundMode m) {
    std::swap(m, bkMode_);
    return m;
}
FontPtr DeviceContext::selectFont(FontPtr font) {
    std::swap(font, font_);
    return font;
}
const Font* DeviceContext::font() const {
    return font_ ? font_.get() : Font::systemFont().get();
}
Brush DeviceContext::selectBrush(const Brush& b) {
    Brush old = brush_;
    brush_ = b;
    return old;
}

PalettePtr DeviceContext::selectPalette(PalettePtr palette, bool background) {
    std::swap(palette, palette_);
    paletteBackground_ = background;
    return palette;
}

int DeviceContext::realizePalette() {
    return platform::realizePalette(palette_ ? palette_ : defaultPalette(), paletteBackground_);
}

Pixel DeviceContext::resolve(ColorRef c) const {
    if (!isPaletteIndex(c) && !isPaletteRgb(c))
        return pixelOf(c);
    return (palette_ ? *palette_ : *defaultPalette()).resolve(c);
}

// The nearer of black and white, by luminance: how colours that are not a
// source's pixels (brushes, text, DIB colours) land on a monochrome surface.
Pixel DeviceContext::monoOf(Pixel c) const {
    unsigned lum = pixelRed(c) * 30u + pixelGreen(c) * 59u + pixelBlue(c) * 11u;
    return lum >= 128u * 100u ? kWhitePixel : kBlackPixel;
}

Pixel DeviceContext::getPixel(Point p) const {
    return surface_->pixel(p.x + origin_.x, p.y + origin_.y);
}

bool DeviceContext::setPixel(Point p, ColorRef c) {
    Point d = p + origin_;
    for (const Rect& r : clipRects())
        if (r.contains(d)) {
            Pixel px = resolve(c);
            surface_->setPixel(d.x, d.y, isMonochrome() ? monoOf(px) : px);
            return true;
        }
    return false;
}

void DeviceContext::patternRow(int y, Pixel out[8]) const {
    // Aligned to the owner's origin: row (y - origin) & 7 of the pattern.
    uint8_t bits = brush_.pattern[size_t((y - origin_.y) & 7)];
    Pixel fg = resolve(textColor_), bg = resolve(bkColor_);
    if (isMonochrome()) {
        fg = monoOf(fg);
        bg = monoOf(bg);
    }
    for (int i = 0; i < 8; ++i)
        out[i] = (bits & (0x80 >> i)) ? bg : fg;
}

bool DeviceContext::fillRect(const Rect& r, const Brush& b) {
    if (b.kind == Brush::Kind::Null)
        return true;
    Brush old = selectBrush(b);
    bool ok = patBlt(r, kPatCopy);
    selectBrush(old);
    return ok;
}

} // namespace platform
