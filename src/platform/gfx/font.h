#pragma once
// Fonts by description: a face name, a height, a weight, italic and a
// character set, matched through fontconfig to an installed outline font and
// rendered with FreeType. The title's faces ("Arial", "MS Sans Serif") come
// out as metric-compatible or similar fonts that carry Greek glyphs.
//
// Heights follow the title's convention: negative, the character height in
// pixels (the em size); positive, the cell height (ascent plus descent);
// 0, a default size.

#include "platform/base/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontDescription {
    std::string face{};
    int height = 0;
    int weight = 400; // 0 means normal too; 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 0; // 161 is Greek; fonts are always chosen with Greek glyphs
    bool antialias = true;
};

// Logical pixels per inch of the screen, 96 unless changed; several of the
// title's sizes scale by it.
int logicalDpi();
void setLogicalDpi(int dpi);
// The height of a font of `tenthsOfPoint` / 10 points on this screen,
// negative (a character height): -round(points * dpi / 72).
int pointSizeToHeight(int tenthsOfPoint);

struct FontMetrics {
    int ascent = 0;  // pixels above the baseline
    int descent = 0; // pixels below it
    int height = 0;  // ascent + descent: one line
    int internalLeading = 0;
    int averageCharWidth = 0;
};

// One rendered character: coverage 0 to 255, `width` x `height` bytes,
// placed at (pen x + left, baseline - top).
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

class Font {
public:
    // Null when no font can be found or loaded.
    static std::shared_ptr<const Font> create(const FontDescription& desc);
    // The stock system font (what a context uses with no font selected).
    static const std::shared_ptr<const Font>& systemFont();

    virtual ~Font() = default;
    const FontDescription& description() const { return description_; }
    // The file fontconfig chose, for diagnostics.
    virtual std::string filePath() const = 0;
    virtual const FontMetrics& metrics() const = 0;
    // The rendered glyph of a character (cached); a missing character gives
    // the font's missing-glyph box.
    virtual const Glyph& glyph(char32_t c) const = 0;
    // Horizontal advance of a UTF-8 text, kerning not applied (as the title's
    // text measuring did not).
    int textWidth(std::string_view utf8) const;

protected:
    explicit Font(FontDescription desc) : description_(std::move(desc)) {}
    FontDescription description_;
};

using FontPtr = std::shared_ptr<const Font>;

} // namespace platform
