#pragma once
// A device context: the drawing state over one surface, and every drawing
// call the title makes. Coordinates are the owner's own (a child window draws
// from its own 0, 0): `origin` says where that lies on the surface. Drawing
// is clipped to the window clip (rectangles of the surface the owner may
// touch) intersected with the selected clip rectangle.
//
// Colours: a monochrome source drawn onto colour takes the destination's
// text colour for 0 (black) pixels and its background colour for 1 (white)
// pixels; a colour source drawn onto monochrome gives 1 where a pixel equals
// the source's background colour and 0 elsewhere.

#include "platform/base/geometry.h"
#include "platform/gfx/brush.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/raster_op.h"
#include "platform/gfx/surface.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class Dib;

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

class DeviceContext {
public:
    // Draws on `surface`, which must outlive the context; the window clip
    // starts as the whole surface.
    explicit DeviceContext(Surface& surface);

    Surface& surface() { return *surface_; }
    const Surface& surface() const { return *surface_; }
    bool isMonochrome() const { return surface_->isMonochrome(); }

    // Where the owner's 0, 0 lies on the surface.
    void setOrigin(Point origin) { origin_ = origin; }
    Point origin() const { return origin_; }

    // The parts of the surface the owner may draw on, in surface coordinates
    // (a window's visible area); an empty list hides everything. Until it is
    // set, the whole surface, whatever size it grows to.
    void setWindowClip(std::vector<Rect> rects);
    // A clip rectangle in the owner's coordinates, or none.
    void selectClipRect(std::optional<Rect> r) { clipRect_ = r; }
    // Narrows the clip rectangle to `r` (the whole of `r` when none is set).
    void intersectClipRect(const Rect& r) { clipRect_ = clipRect_ ? clipRect_->intersect(r) : r; }
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    // The rectangles drawing may touch, in surface coordinates.
    std::vector<Rect> clipRects() const;
    // Their bounding box in the owner's coordinates (empty when nothing shows).
    Rect clipBox() const;

    // Each setter returns the previous value.
    ColorRef setTextColor(ColorRef c);
    ColorRef textColor() const { return textColor_; }
    ColorRef setBkColor(ColorRef c);
    ColorRef bkColor() const { return bkColor_; }
    BackgroundMode setBkMode(BackgroundMode m);
    BackgroundMode bkMode() const { return bkMode_; }
    FontPtr selectFont(FontPtr font);
    // The selected font, or the system font when none is selected.
    const Font* font() const;
    Brush selectBrush(const Brush& b);
    const Brush& brush() const { return brush_; }

    // Palettes: the selected one resolves palette-relative colours.
    PalettePtr selectPalette(PalettePtr palette, bool background);
    const PalettePtr& palette() const { return palette_; }
    bool paletteInBackground() const { return paletteBackground_; }
    // Realises the selected palette; the number of changed entries (0).
    int realizePalette();
    // The pixel this context draws for a colour reference.
    Pixel resolve(ColorRef c) const;

    // The drawing state (origin, clip rectangle, colours, background mode,
    // font, brush and palette) on a stack: restore() puts back what the
    // matching save() saw, so that a drawing helper leaves the context as it
    // found it. False when nothing is saved. The window clip is the owner's
    // and is not part of it.
    void save();
    bool restore();
    size_t savedStates() const { return saved_.size(); }

    // Single pixels, clipped; getPixel reads black outside the surface.
    Pixel getPixel(Point p) const;
    bool setPixel(Point p, ColorRef c);

    // Fills with a brush (source copy of the brush).
    bool fillRect(const Rect& r, const Brush& b);
    // The selected brush combined with the destination by `rop`.
    bool patBlt(const Rect& r, RasterOp rop);

    // Copies `dst.size()` pixels from `srcPos` of `src` (in the source's
    // coordinates), combined by `rop` with the selected brush and the
    // destination. Pixels outside the source surface are not drawn. `src`
    // may be this context.
    bool bitBlt(const Rect& dst, const DeviceContext& src, Point srcPos, RasterOp rop);
    // Nearest-pixel stretch of `srcRect` onto `dst`; equal sizes bitBlt.
    bool stretchBlt(const Rect& dst, const DeviceContext& src, const Rect& srcRect, RasterOp rop);
    // A DIB's `src` part (from its top-left) onto `dst`: 1:1 when the sizes
    // match, otherwise stretched to nearest pixel. Only dst ∩ clip is touched.
    bool drawDib(const Dib& dib, const Rect& dst, const Rect& src, RasterOp rop = kSrcCopy);

    // Text with the selected font and colours; `p` is the top-left of the
    // text's cell. Opaque mode fills the cell with the background colour.
    bool textOut(Point p, std::string_view utf8);
    Size textExtent(std::string_view utf8) const;
    // Lays the text out in `rect` (flags of text_layout.h) and draws it unless
    // kTextCalcRect is set, in which case `rect` becomes the text's extent.
    // Returns the height of the text, 0 on failure.
    int drawText(std::string_view utf8, Rect& rect, unsigned flags);

private:
    struct State {
        Point origin;
        std::optional<Rect> clipRect;
        ColorRef textColor;
        ColorRef bkColor;
        BackgroundMode bkMode;
        FontPtr font;
        Brush brush;
        PalettePtr palette;
        bool paletteBackground;
    };

    void patternRow(int y, Pixel pattern[8]) const;
    Pixel monoOf(Pixel colour) const;

    Surface* surface_;
    Point origin_;
    std::optional<std::vector<Rect>> windowClip_;
    std::optional<Rect> clipRect_;
    ColorRef textColor_ = rgb(0, 0, 0);
    ColorRef bkColor_ = rgb(255, 255, 255);
    BackgroundMode bkMode_ = BackgroundMode::Opaque;
    FontPtr font_;
    Brush brush_ = Brush::solid(rgb(255, 255, 255));
    PalettePtr palette_;
    bool paletteBackground_ = false;
    std::vector<State> saved_;

    friend class DcDrawing;
    friend class TextPainter;
};

// Saves the context's drawing state for the length of a scope.
class StateSaver {
public:
    explicit StateSaver(DeviceContext& dc) : dc_(dc) { dc_.save(); }
    ~StateSaver() { dc_.restore(); }
    StateSaver(const StateSaver&) = delete;
    StateSaver& operator=(const StateSaver&) = delete;

private:
    DeviceContext& dc_;
};

} // namespace platform
