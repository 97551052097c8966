#pragma once
// Text laid out in a rectangle with the flags the title uses: alignment,
// word wrapping, single line, measuring without drawing, and '&' prefixes.
// The layout is separate from drawing so it can be measured and tested.

#include "platform/base/geometry.h"
#include "platform/gfx/font.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Flag values as the title passes them.
enum TextFlags : unsigned {
    kTextLeft = 0x0000,
    kTextCenter = 0x0001,
    kTextRight = 0x0002,
    kTextVCenter = 0x0004, // single line only
    kTextBottom = 0x0008,  // single line only
    kTextWordBreak = 0x0010,
    kTextSingleLine = 0x0020,
    kTextExpandTabs = 0x0040,
    kTextNoClip = 0x0100,
    kTextCalcRect = 0x0400,
    kTextNoPrefix = 0x0800,
};

struct TextLine {
    std::string text; // UTF-8, prefixes removed
    int x = 0;        // left edge of the line's ink, in the caller's coordinates
    int y = 0;        // top of the line
    int width = 0;
    int underlineIndex = -1; // byte offset in `text` of a '&'-marked character
};

struct TextLayout {
    std::vector<TextLine> lines;
    Rect bounds;    // what kTextCalcRect reports: the lines' extent
    int height = 0; // the height of the text, as the call's result
};

// Lays out `utf8` in `rect`. Lines end at "\n" or "\r\n" unless single line;
// with word break a line breaks after the last blank that fits, and a word
// wider than the line breaks between characters where it must. Vertical
// centring and bottom alignment apply to single lines only.
TextLayout layoutText(const Font& font, std::string_view utf8, const Rect& rect, unsigned flags);

} // namespace platform
