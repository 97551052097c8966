#pragma once
// The meaning of RTF tokens: the group stack with its character and paragraph
// formatting, the font and colour tables, and the text going into paragraphs
// of styled runs. Used by RtfReader; see rtf_reader.h for what is understood.

#include "platform/web/rich_text.h"
#include "platform/web/rtf_keywords.h"
#include "platform/web/rtf_picture.h"
#include "platform/web/rtf_tokenizer.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class RtfParser final : public RtfTokenSink {
public:
    // Groups nested deeper than this are read past, their content dropped: a
    // real document nests a few dozen deep, a hostile one a hundred thousand.
    static constexpr size_t kMaxDepth = 1000;

    void groupOpen() override;
    void groupClose() override;
    void controlWord(std::string_view name, bool hasParam, int32_t param) override;
    void controlSymbol(char symbol) override;
    void hexByte(uint8_t byte) override;
    void text(std::string_view bytes) override;
    void binary(std::string_view bytes) override;

    // Closes the last paragraph and hands the document over.
    RichTextDocument finish();
    bool isComplete() const { return closed_; }

private:
    struct CharFormat {
        int font = -1; // -1: the document's default font
        int halfPoints = 24;
        bool bold = false;
        bool italic = false;
        Underline underline = Underline::None;
        Strike strike = Strike::None;
        VerticalPosition position = VerticalPosition::Baseline;
        int raise = 0;       // half points
        bool hidden = false; // \v: text for other readers, not shown
        int color = 0;       // index into the colour table; 0 is usually "auto"
        bool operator==(const CharFormat&) const = default;
    };
    struct ParaFormat {
        Alignment alignment = Alignment::Left;
        int leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
        int spaceBefore = 0, spaceAfter = 0;
        bool inTable = false;
        std::vector<TabStop> tabs;
        TabKind nextTab = TabKind::Left; // \tqr, \tqc, \tqdec: the kind of the next \tx
    };
    enum class Destination : uint8_t { Body, FontTable, ColorTable, Picture, Skip };
    struct Group {
        CharFormat chr;
        ParaFormat para;
        Destination destination = Destination::Body;
        int unicodeSkip = 1;  // \ucN: bytes of fallback after each \uN
        bool starred = false; // \* began the group: its destination may still be one we read
    };
    struct Font {
        std::string rawName; // bytes up to the ';', in the font's code page
        std::string face;
        int charset = 1;
        int codePage = 0; // \cpgN; 0: from the charset
    };

    bool active() const { return !stack_.empty() && overflow_ == 0 && !done_; }
    Group& group() { return stack_.back(); }

    void bodyWord(RtfWord word, char32_t special, bool hasParam, int32_t param);
    void pictureWord(RtfWord word, bool hasParam, int32_t param);
    void finishPicture();
    void addTabStop(ParaFormat& para, int position);
    void fontTableWord(std::string_view name, bool hasParam, int32_t param);
    void fontTableText(std::string_view bytes);
    void colorTableText(std::string_view bytes);
    void unicodeChar(int32_t value);

    void addBytes(std::string_view bytes);
    void flushBytes();
    void addUtf8(std::string_view utf8);
    void settle();
    void addChar(char32_t c);
    void addPicture(std::shared_ptr<const RichTextPicture> picture);
    void endParagraph();
    void setCharFormat(const CharFormat& f);

    const Font* findFont(int number) const;
    int codePageOf(int fontNumber) const;
    TextStyle resolveStyle() const;

    std::vector<Group> stack_;
    size_t overflow_ = 0; // groups open beyond kMaxDepth
    bool started_ = false;
    bool done_ = false;
    bool closed_ = false; // the document's own group was closed
    int unicodeSkipLeft_ = 0;
    char32_t highSurrogate_ = 0;

    int documentCodePage_ = 1253;
    int defaultFont_ = -1;
    std::unordered_map<int, Font> fonts_;
    int tableFont_ = -1;        // the font table entry being read
    size_t tableFontDepth_ = 0; // and the depth of the group its \f is in
    std::vector<std::optional<RgbColor>> colors_;
    RgbColor colorBuilding_;
    bool colorGiven_ = false;

    // The picture being read, and the depth of the group its \pict is in.
    RtfPictureSpec pictureSpec_;
    RtfPictureData pictureData_;
    size_t pictureDepth_ = 0;
    int64_t pixelBudget_ = kMaxRtfDocumentPixels;

    std::string pending_; // text bytes not yet converted from the code page
    // Tables are shown as a paragraph per row, cells apart by tabs: the break
    // after a cell's paragraph or the cell itself goes in only when text follows.
    char pendingBreak_ = 0;
    TextStyle style_;
    bool styleDirty_ = true;
    bool checkRunStyle_ = true;
    Paragraph paragraph_;
    RichTextDocument document_;
};

} // namespace platform
