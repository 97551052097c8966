#pragma once
// A rich text document as the read-only rich text view shows it: paragraphs of
// styled runs. The RTF reader builds it; the view lays it out and draws it.
//
// How the view lays it out, at the screen's 96 pixels per inch: twips / 15 are
// pixels, halfPoints * 2 / 3 the font's pixel height. Each paragraph fills the
// client width less the indents; its first line starts at leftIndent +
// firstLineIndent (not left of the border). Lines break after blanks, at '\n',
// and inside a word only when the word alone is wider than the line; a tab goes
// to the next multiple of 720 twips from the left indent. A line is as high as
// its tallest font (an empty paragraph as its own style); spaceBefore and
// spaceAfter go above and below. Centred and right lines move by the free space
// less trailing blanks; justified ones are set flush left, as the controls of
// the title's time did. Faces of the time named with a script ("Arial Greek")
// drop the suffix before fontconfig matches them; an empty face or colour is
// the view's own. Layout is redone only when the width changes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct RgbColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const RgbColor&) const = default;
};

struct TextStyle {
    std::string face;    // empty: the view's default face
    int halfPoints = 24; // size in half points (24 is 12 pt)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<RgbColor> color; // empty: the view's text colour
    bool operator==(const TextStyle&) const = default;
};

// Text is UTF-8. A line break inside the paragraph is '\n', a tab '\t'.
struct TextRun {
    std::string text;
    TextStyle style;
};

enum class Alignment : uint8_t { Left, Center, Right, Justify };

struct Paragraph {
    Alignment alignment = Alignment::Left;
    // In twips (1/1440 inch). The first-line indent is relative to the left
    // indent and may be negative (a hanging indent).
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<TextRun> runs;

    std::string text() const; // the runs' text joined
};

struct RichTextDocument {
    std::vector<Paragraph> paragraphs;

    // One line per paragraph; a line break inside a paragraph becomes a space.
    std::string plainText() const;
};

} // namespace platform
