#pragma once
// A rich text document laid out at a width, as the note in rich_text.h says:
// lines of pieces, each piece one font and colour, or one picture.

#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/web/rich_text.h"

#include <string>
#include <vector>

namespace platform {

struct RichTextPiece {
    int x = 0;
    std::string text;
    FontPtr font;
    std::optional<ColorRef> color; // none: the view's text colour
    int width = 0;                 // the advance, trailing blanks included
    int inkWidth = 0;              // without the trailing blanks
    int rise = 0;                  // the baseline's shift from the line's, up when positive
    Underline underline = Underline::None;
    Strike strike = Strike::None;
    // A picture stands on the shifted baseline, `width` by picture->height.
    std::shared_ptr<const RichTextPicture> picture;
};

struct RichTextLine {
    int y = 0;
    int height = 0;
    int ascent = 0;
    std::vector<RichTextPiece> pieces;
};

struct RichTextLayout {
    int width = -1; // the width it was laid out at
    int height = 0;
    std::vector<RichTextLine> lines;
};

// `defaultFace` stands for an empty face; the font of a style is made once
// and kept between layouts. Superscript and subscript get their smaller font.
class RichTextFonts {
public:
    explicit RichTextFonts(std::string defaultFace = "Arial")
        : defaultFace_(std::move(defaultFace)) {}
    FontPtr fontFor(const TextStyle& style);

private:
    std::string defaultFace_;
    std::vector<std::pair<TextStyle, FontPtr>> cache_;
};

// The face fontconfig should match for a face of the time ("Arial Greek" is Arial).
std::string faceWithoutScript(const std::string& face);

// The shift of a style's baseline in pixels, up when positive.
int baselineRise(const TextStyle& style);

// Lines stop below this height: a hostile document of tall pictures or huge
// fonts must not run the pixel counts past what an int holds.
inline constexpr int kMaxRichTextHeight = 1 << 28;

RichTextLayout layoutRichText(const RichTextDocument& doc, int width, RichTextFonts& fonts);

} // namespace platform
