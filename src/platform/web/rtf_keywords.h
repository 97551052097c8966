#pragma once
// The control words the RTF reader understands, and the code pages of the
// character sets fonts declare.

#include <cstdint>
#include <string_view>

namespace platform {

// clang-format off
enum class RtfWord : uint8_t {
    Unknown,
    // header
    Ansi, AnsiCodePage, Mac, Pc, Pca, DefaultFont, UnicodeSkip, Unicode,
    // destinations
    FontTable, ColorTable, SkipDestination,
    // font and colour tables
    FontCharset, FontCodePage, Red, Green, Blue,
    // character formatting
    Plain, Font, FontSize, Bold, Italic, Underline, UnderlineWord, UnderlineDouble,
    UnderlineDotted, UnderlineDash, UnderlineThick, UnderlineWave, UnderlineNone,
    Strike, StrikeDouble, Super, Sub, NoSuperSub, Up, Down, Hidden, ColorIndex,
    // paragraph formatting
    ParagraphDefault, AlignLeft, AlignCenter, AlignRight, AlignJustify,
    LeftIndent, RightIndent, FirstLineIndent, SpaceBefore, SpaceAfter,
    TabPosition, TabRight, TabCenter, TabDecimal, TabBar, DefaultTab,
    // pictures: the destination, what the data is, and its sizes
    Picture, ShapePicture, PictureDib, PictureDdb, PictureWmf, PictureEmf, PicturePng,
    PictureJpeg, PictureMac, PictureOs2, PictureWidth, PictureHeight, PictureGoalWidth,
    PictureGoalHeight, PictureScaleX, PictureScaleY, DdbBitsPixel, DdbWidthBytes,
    // text
    InTable, Paragraph, Row, Line, Tab, Cell, Special,
};
// clang-format on

// Unknown for a word the reader ignores; `special`, when given, receives the
// character a Special word stands for.
RtfWord lookupRtfWord(std::string_view name, char32_t* special = nullptr);

// The code page of a font's \fcharsetN; charsets without one of their own
// (ANSI, default, symbol) take the document's.
int codePageOfCharset(int charset, int documentCodePage);

} // namespace platform
