// Drawing text into a device context: glyph coverage blended in the text
// colour, an optional opaque background, underline and strike-out.

#include "platform/base/text.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/text_layout.h"

#include <algorithm>

namespace platform {

class TextPainter {
public:
    // Draws one run with its cell's top-left at `p` (owner coordinates),
    // clipped to the context and to `limit` (owner coordinates) when given.
    static int run(DeviceContext& dc, Point p, std::string_view utf8, const Rect* limit,
                   int underlineIndex) {
        const Font* font = dc.font();
        if (!font)
            return 0;
        const FontMetrics& m = font->metrics();
        const Point o = dc.origin();
        std::vector<Rect> clips = dc.clipRects();
        if (limit) {
            Rect l = limit->offset(o);
            for (Rect& c : clips)
                c = c.intersect(l);
        }
        Pixel fg = dc.resolve(dc.textColor());
        Pixel bg = dc.resolve(dc.bkColor());
        Surface& s = dc.surface();
        const bool mono = s.isMonochrome();
        if (mono) {
            fg = dc.monoOf(fg);
            bg = dc.monoOf(bg);
        }
        const int width = font->textWidth(utf8);
        const Rect cell = Rect{p.x, p.y, p.x + width, p.y + m.height}.offset(o);
        auto fill = [&](const Rect& r, Pixel px) {
            for (const Rect& c : clips)
                s.fill(r.intersect(c), px);
        };
        if (dc.bkMode() == BackgroundMode::Opaque)
            fill(cell, bg);

        const int baseline = cell.top + m.ascent;
        const int line = std::max(1, m.height / 14); // underline thickness
        int x = cell.left;
        for (size_t pos = 0; pos < utf8.size();) {
            size_t at = pos;
            const Glyph& g = font->glyph(nextUtf8(utf8, pos));
            const Rect box{x + g.left, baseline - g.top, x + g.left + g.width,
                           baseline - g.top + g.height};
            for (const Rect& c : clips) {
                Rect a = box.intersect(c);
                for (int y = a.top; y < a.bottom; ++y) {
                    const uint8_t* cov = g.coverage.data() + size_t(y - box.top) * size_t(g.width);
                    Pixel* d = s.row(y);
                    for (int xx = a.left; xx < a.right; ++xx)
                        d[xx] = blend(d[xx], fg, cov[xx - box.left], mono);
                }
            }
            if (int(at) == underlineIndex)
                fill({x, baseline + 1, x + g.advance, baseline + 1 + line}, fg);
            x += g.advance;
        }
        if (font->description().underline)
            fill({cell.left, baseline + 1, cell.right, baseline + 1 + line}, fg);
        if (font->description().strikeOut) {
            int y = baseline - m.ascent / 3;
            fill({cell.left, y, cell.right, y + line}, fg);
        }
        return width;
    }

private:
    static Pixel blend(Pixel d, Pixel c, unsigned a, bool mono) {
        if (a == 0)
            return d;
        if (mono || a == 255)
            return a >= 128 ? c : d;
        auto mix = [a](unsigned fg, unsigned bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
        return makePixel(uint8_t(mix(pixelRed(c), pixelRed(d))),
                         uint8_t(mix(pixelGreen(c), pixelGreen(d))),
                         uint8_t(mix(pixelBlue(c), pixelBlue(d))));
    }
};

bool DeviceContext::textOut(Point p, std::string_view utf8) {
    if (!font())
        return false;
    TextPainter::run(*this, p, utf8, nullptr, -1);
    return true;
}

Size DeviceContext::textExtent(std::string_view utf8) const {
    const Font* f = font();
    if (!f)
        return {};
    return {f->textWidth(utf8), f->metrics().height};
}

int DeviceContext::drawText(std::string_view utf8, Rect& rect, unsigned flags) {
    const Font* f = font();
    if (!f)
        return 0;
    TextLayout layout = layoutText(*f, utf8, rect, flags);
    if (flags & kTextCalcRect) {
        rect = layout.bounds;
        return layout.height;
    }
    const Rect* limit = (flags & kTextNoClip) ? nullptr : &rect;
    for (const TextLine& l : layout.lines)
        TextPainter::run(*this, {l.x, l.y}, l.text, limit, l.underlineIndex);
    return layout.height;
}

} // namespace platform
