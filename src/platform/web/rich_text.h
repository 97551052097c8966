#pragma once
// A rich text document as the read-only rich text view shows it: paragraphs of
// styled runs. The RTF reader builds it; the view lays it out and draws it.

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
