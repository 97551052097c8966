#pragma once
// A rich text document laid out at a width, as the note in rich_text.h says:
// lines of pieces, each piece one font and colour.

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

// `defaultFace` and `defaultHalfPoints` stand for an empty face; the font of
// a style is made once and kept in `fonts` between layouts.
class RichTextFonts {
public:
    explicit RichTextFonts(std::string defaultFace = "Arial") : defaultFace_(std::move(defaultFace)) {}
    FontPtr fontFor(const TextStyle& style);

private:
    std::string defaultFace_;
    std::vector<std::pair<TextStyle, FontPtr>> cache_;
};

// The face fontconfig should match for a face of the time ("Arial Greek" is Arial).
std::string faceWithoutScript(const std::string& face);

RichTextLayout layoutRichText(const RichTextDocument& doc, int width, RichTextFonts& fonts);

} // namespace platform
