#pragma once
// A rich text document as the read-only rich text view shows it: paragraphs of
// styled runs. The RTF reader builds it; the view lays it out and draws it.
//
// How the view lays it out, at the screen's 96 pixels per inch: twips / 15 are
// pixels, halfPoints * 2 / 3 the font's pixel height. Each paragraph fills the
// client width less the indents; its first line starts at leftIndent +
// firstLineIndent (not left of the border). Lines break after blanks, at '\n',
// and inside a word only when the word alone is wider than the line. A tab goes
// to the nearest stop after the pen: the paragraph's own stops, the left indent
// on a first line that hangs left of it (a bullet's text lines up with the
// lines below), else the next multiple of the document's default stop; stops
// count from the left edge. Right, centred and decimal stops align the text up
// to the next tab or line end at the stop. A line is as high as its highest
// ascent plus its deepest descent (an empty paragraph as its own style);
// spaceBefore and spaceAfter go above and below. Superscript and subscript
// text is set at two thirds of its size, raised by a third of the full size or
// lowered by a fifth; \up and \dn move the baseline by half points. A picture
// stands on the baseline in its box. Centred and right lines move by the free
// space less trailing blanks; justified ones are set flush left, as the
// controls of the title's time did. Faces of the time named with a script
// ("Arial Greek") drop the suffix before fontconfig matches them; an empty
// face or colour is the view's own. Layout is redone only when the width
// changes.

#include "platform/web/html_image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RgbColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const RgbColor&) const = default;
};

// Word: under the words, not the blanks between them.
enum class Underline : uint8_t { None, Single, Word, Double, Dotted, Dash, Thick, Wave };
enum class Strike : uint8_t { None, Single, Double };
enum class VerticalPosition : uint8_t { Baseline, Super, Sub };

struct TextStyle {
    std::string face;    // empty: the view's default face
    int halfPoints = 24; // size in half points (24 is 12 pt)
    bool bold = false;
    bool italic = false;
    Underline underline = Underline::None;
    Strike strike = Strike::None;
    VerticalPosition position = VerticalPosition::Baseline;
    int raise = 0;                 // baseline shift in half points, up when positive (\up, \dn)
    std::optional<RgbColor> color; // empty: the view's text colour
    bool operator==(const TextStyle&) const = default;
};

// A picture in the text. Bitmaps the view reads carry their pixels; other
// kinds (metafiles, damaged or refused data) keep only the box they fill.
struct RichTextPicture {
    std::string kind; // "dib", "wbitmap", "png", "jpeg", "wmf", "emf", ...
    int width = 0;    // the box on screen, in pixels
    int height = 0;
    RgbaImage image; // empty: nothing to draw but the box
};

// Text is UTF-8. A line break inside the paragraph is '\n', a tab '\t'. A
// picture is a run of its own whose text is U+FFFC, the object mark.
struct TextRun {
    std::string text;
    TextStyle style;
    std::shared_ptr<const RichTextPicture> picture;
};

inline constexpr std::string_view kObjectMark = "\xEF\xBF\xBC";

enum class Alignment : uint8_t { Left, Center, Right, Justify };

enum class TabKind : uint8_t { Left, Center, Right, Decimal };
struct TabStop {
    int position = 0; // twips from the left edge
    TabKind kind = TabKind::Left;
    bool operator==(const TabStop&) const = default;
};

struct Paragraph {
    Alignment alignment = Alignment::Left;
    // In twips (1/1440 inch). The first-line indent is relative to the left
    // indent and may be negative (a hanging indent).
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<TabStop> tabs; // in order of position
    std::vector<TextRun> runs;

    std::string text() const; // the runs' text joined
};

struct RichTextDocument {
    std::vector<Paragraph> paragraphs;
    int defaultTab = 720; // twips between the default tab stops

    // One line per paragraph; a line break inside a paragraph becomes a space.
    std::string plainText() const;
};

} // namespace platform
