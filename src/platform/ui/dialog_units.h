#pragma once
// Dialog units: layouts of dialogs are given in quarters of the dialog
// font's average character width and eighths of its height, so that they
// grow with the font. The dialog font is "MS Sans Serif" at 8 points.

#include "platform/gfx/font.h"

namespace platform {

// The dialog font (null only when no font at all can be loaded).
const FontPtr& dialogFont();

struct DialogUnits {
    int baseX = 6;  // average character width in pixels
    int baseY = 13; // character cell height in pixels

    // The base units of a font: the average width of the 52 Latin letters,
    // rounded, and the cell height.
    static DialogUnits of(const Font& font);
    // Those of the dialog font.
    static DialogUnits standard();

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    Rect toPixels(const Rect& units) const;
    Size toPixels(Size units) const;
};

} // namespace platform
