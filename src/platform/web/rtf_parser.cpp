#include "platform/web/rtf_parser.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/web/rtf_keywords.h"
#include "platform/web/symbol_font.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kMaxTwips = 31680; // 22 inches: the widest page a word processor allows
constexpr int kSymbolCharset = 2;

int twips(bool hasParam, int32_t param) {
    return hasParam ? std::clamp<int32_t>(param, -kMaxTwips, kMaxTwips) : 0;
}

bool flagOn(bool hasParam, int32_t param) {
    return !hasParam || param != 0;
}

// \upN and \dnN in half points, 3 points when no number is given.
int halfPointsUp(bool hasParam, int32_t param) {
    return hasParam ? std::clamp<int32_t>(param, 0, 3276) : 6;
}

constexpr size_t kMaxTabStops = 64;

} // namespace

// ---- groups ---------------------------------------------------------------

void RtfParser::groupOpen() {
    if (done_)
        return;
    flushBytes();
    unicodeSkipLeft_ = 0; // a brace ends \uN's fallback
    if (!started_) {
        started_ = true;
        stack_.emplace_back();
        return;
    }
    if (stack_.size() >= kMaxDepth || overflow_ > 0) {
        ++overflow_;
        return;
    }
    stack_.push_back(stack_.back());
}

void RtfParser::groupClose() {
    if (done_ || stack_.empty())
        return;
    flushBytes();
    unicodeSkipLeft_ = 0;
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (pictureDepth_ > 0 && stack_.size() == pictureDepth_)
        finishPicture();
    if (stack_.size() == 1) {
        // The document's own group: whatever follows it is not part of it.
        if (!paragraph_.runs.empty())
            endParagraph();
        done_ = closed_ = true;
        return;
    }
    // A font entry may end with its group instead of a ';'.
    if (tableFont_ >= 0 && stack_.size() == tableFontDepth_)
        fontTableText(";");
    CharFormat before = group().chr;
    stack_.pop_back();
    if (!(group().chr == before))
        styleDirty_ = true;
}

// ---- tokens ---------------------------------------------------------------

void RtfParser::controlWord(std::string_view name, bool hasParam, int32_t param) {
    if (!active())
        return;
    flushBytes();
    if (unicodeSkipLeft_ > 0) { // a control word counts as one fallback character
        --unicodeSkipLeft_;
        return;
    }
    char32_t special = 0;
    RtfWord w = lookupRtfWord(name, &special);
    Destination d = group().destination;
    if (d == Destination::Skip) {
        // A starred group we can show after all: Word's picture of a shape.
        if (group().starred && w == RtfWord::ShapePicture)
            group().destination = Destination::Body;
        group().starred = false;
        return;
    }
    if (d == Destination::Picture)
        return pictureWord(w, hasParam, param);

    switch (w) {
    case RtfWord::Ansi:
        return;
    case RtfWord::AnsiCodePage:
        if (hasParam && isCodePageSupported(param))
            documentCodePage_ = param;
        return;
    case RtfWord::Mac:
        documentCodePage_ = 10000;
        return;
    case RtfWord::Pc:
        documentCodePage_ = 437;
        return;
    case RtfWord::Pca:
        documentCodePage_ = 850;
        return;
    case RtfWord::DefaultFont:
        if (hasParam)
            defaultFont_ = param, styleDirty_ = true;
        return;
    case RtfWord::UnicodeSkip:
        group().unicodeSkip = hasParam ? std::max<int32_t>(param, 0) : 1;
        return;
    case RtfWord::Unicode:
        if (hasParam)
            unicodeChar(param);
        return;
    case RtfWord::FontTable:
        group().destination = Destination::FontTable;
        return;
    case RtfWord::ColorTable:
        group().destination = Destination::ColorTable;
        colorBuilding_ = {};
        colorGiven_ = false;
        return;
    case RtfWord::SkipDestination:
        group().destination = Destination::Skip;
        return;
    case RtfWord::Picture:
        if (d != Destination::Body || pictureDepth_ > 0) {
            group().destination = Destination::Skip;
            return;
        }
        group().destination = Destination::Picture;
        pictureSpec_ = {};
        pictureData_ = {};
        pictureDepth_ = stack_.size();
        return;
    default:
        if (d == Destination::FontTable)
            return fontTableWord(name, hasParam, param);
        if (d == Destination::ColorTable) {
            uint8_t v = uint8_t(std::clamp<int32_t>(hasParam ? param : 0, 0, 255));
            if (w == RtfWord::Red)
                colorBuilding_.red = v, colorGiven_ = true;
            else if (w == RtfWord::Green)
                colorBuilding_.green = v, colorGiven_ = true;
            else if (w == RtfWord::Blue)
                colorBuilding_.blue = v, colorGiven_ = true;
            return;
        }
        return bodyWord(w, special, hasParam, param);
    }
}

void RtfParser::bodyWord(RtfWord word, char32_t special, bool hasParam, int32_t param) {
    CharFormat chr = group().chr;
    ParaFormat& para = group().para;
    switch (word) {
    case RtfWord::Plain:
        chr = CharFormat{};
        break;
    case RtfWord::Font:
        chr.font = hasParam ? param : chr.font;
        break;
    case RtfWord::FontSize:
        chr.halfPoints = hasParam && param > 0 ? std::min<int32_t>(param, 3276) : 24;
        break;
    case RtfWord::Bold:
        chr.bold = flagOn(hasParam, param);
        break;
    case RtfWord::Italic:
        chr.italic = flagOn(hasParam, param);
        break;
    case RtfWord::Underline:
    case RtfWord::UnderlineWord:
    case RtfWord::UnderlineDouble:
    case RtfWord::UnderlineDotted:
    case RtfWord::UnderlineDash:
    case RtfWord::UnderlineThick:
    case RtfWord::UnderlineWave: {
        constexpr Underline kinds[] = {Underline::Single, Underline::Word, Underline::Double,
                                       Underline::Dotted, Underline::Dash, Underline::Thick,
                                       Underline::Wave};
        Underline kind = kinds[int(word) - int(RtfWord::Underline)];
        chr.underline = flagOn(hasParam, param) ? kind : Underline::None;
        break;
    }
    case RtfWord::UnderlineNone:
        chr.underline = Underline::None;
        break;
    case RtfWord::Strike:
        chr.strike = flagOn(hasParam, param) ? Strike::Single : Strike::None;
        break;
    case RtfWord::StrikeDouble:
        chr.strike = flagOn(hasParam, param) ? Strike::Double : Strike::None;
        break;
    case RtfWord::Super:
    case RtfWord::Sub:
        chr.position = !flagOn(hasParam, param) ? VerticalPosition::Baseline
                       : word == RtfWord::Super ? VerticalPosition::Super
                                                : VerticalPosition::Sub;
        break;
    case RtfWord::NoSuperSub:
        chr.position = VerticalPosition::Baseline;
        break;
    case RtfWord::Up:
        chr.raise = halfPointsUp(hasParam, param);
        break;
    case RtfWord::Down:
        chr.raise = -halfPointsUp(hasParam, param);
        break;
    case RtfWord::Hidden:
        chr.hidden = flagOn(hasParam, param);
        break;
    case RtfWord::ColorIndex:
        chr.color = hasParam ? param : 0;
        break;
    case RtfWord::ParagraphDefault:
        para = ParaFormat{};
        break;
    case RtfWord::AlignLeft:
        para.alignment = Alignment::Left;
        break;
    case RtfWord::AlignCenter:
        para.alignment = Alignment::Center;
        break;
    case RtfWord::AlignRight:
        para.alignment = Alignment::Right;
        break;
    case RtfWord::AlignJustify:
        para.alignment = Alignment::Justify;
        break;
    case RtfWord::LeftIndent:
        para.leftIndent = twips(hasParam, param);
        break;
    case RtfWord::RightIndent:
        para.rightIndent = twips(hasParam, param);
        break;
    case RtfWord::FirstLineIndent:
        para.firstLineIndent = twips(hasParam, param);
        break;
    case RtfWord::SpaceBefore:
        para.spaceBefore = std::max(0, twips(hasParam, param));
        break;
    case RtfWord::SpaceAfter:
        para.spaceAfter = std::max(0, twips(hasParam, param));
        break;
    case RtfWord::TabRight:
        para.nextTab = TabKind::Right;
        break;
    case RtfWord::TabCenter:
        para.nextTab = TabKind::Center;
        break;
    case RtfWord::TabDecimal:
        para.nextTab = TabKind::Decimal;
        break;
    case RtfWord::TabPosition:
        if (hasParam)
            addTabStop(para, twips(true, param));
        para.nextTab = TabKind::Left;
        break;
    case RtfWord::TabBar: // a bar drawn at a place, not a stop
        para.nextTab = TabKind::Left;
        break;
    case RtfWord::DefaultTab:
        if (hasParam && param > 0)
            document_.defaultTab = std::clamp<int32_t>(param, 15, kMaxTwips);
        break;
    case RtfWord::InTable:
        para.inTable = true;
        break;
    case RtfWord::Paragraph:
        if (para.inTable)
            pendingBreak_ = '\n';
        else
            endParagraph();
        break;
    case RtfWord::Row:
        endParagraph();
        break;
    case RtfWord::Line:
        addUtf8("\n");
        break;
    case RtfWord::Tab:
        addUtf8("\t");
        break;
    case RtfWord::Cell:
        if (pendingBreak_ == '\t')
            addUtf8(""); // an empty cell keeps its place
        pendingBreak_ = '\t';
        break;
    case RtfWord::Special:
        addChar(special);
        break;
    default:
        break; // not ours to show
    }
    setCharFormat(chr);
}

void RtfParser::addTabStop(ParaFormat& para, int position) {
    if (position < 0)
        return;
    TabStop stop{position, para.nextTab};
    auto at = std::lower_bound(para.tabs.begin(), para.tabs.end(), position,
                               [](const TabStop& t, int p) { return t.position < p; });
    if (at != para.tabs.end() && at->position == position)
        *at = stop; // the same place again: the later kind
    else if (para.tabs.size() < kMaxTabStops)
        para.tabs.insert(at, stop);
}

void RtfParser::controlSymbol(char symbol) {
    if (!active())
        return;
    if (symbol == '\\' || symbol == '{' || symbol == '}') {
        text(std::string_view(&symbol, 1));
        return;
    }
    flushBytes();
    if (unicodeSkipLeft_ > 0) {
        --unicodeSkipLeft_;
        return;
    }
    if (symbol == '*') {
        // An ignorable destination: we show none of those but Word's shape
        // picture, which the next word names.
        if (group().destination != Destination::Skip)
            group().starred = true;
        group().destination = Destination::Skip;
        return;
    }
    if (group().destination != Destination::Body)
        return;
    if (symbol == '~')
        addChar(0x00A0);
    else if (symbol == '_')
        addChar(0x2011);
    // \- (optional hyphen), \: and \| show nothing.
}

void RtfParser::hexByte(uint8_t byte) {
    char c = char(byte);
    text(std::string_view(&c, 1));
}

void RtfParser::text(std::string_view bytes) {
    if (!active())
        return;
    if (unicodeSkipLeft_ > 0) {
        size_t n = std::min(size_t(unicodeSkipLeft_), bytes.size());
        unicodeSkipLeft_ -= int(n);
        bytes.remove_prefix(n);
        if (bytes.empty())
            return;
    }
    switch (group().destination) {
    case Destination::Body:
        addBytes(bytes);
        break;
    case Destination::FontTable:
        fontTableText(bytes);
        break;
    case Destination::ColorTable:
        colorTableText(bytes);
        break;
    case Destination::Picture:
        pictureData_.addHex(bytes);
        break;
    case Destination::Skip:
        break;
    }
}

void RtfParser::binary(std::string_view bytes) {
    if (active() && group().destination == Destination::Picture)
        pictureData_.addBinary(bytes);
}

void RtfParser::unicodeChar(int32_t value) {
    unicodeSkipLeft_ = group().unicodeSkip;
    if (group().destination != Destination::Body)
        return;
    // Writers give characters above U+7FFF as negative 16-bit numbers.
    char32_t c = value < 0 ? char32_t(value + 65536) : char32_t(value);
    if (value < -32768 || c > 0x10FFFF)
        c = 0xFFFD;
    if (c >= 0xD800 && c <= 0xDBFF) {
        if (highSurrogate_)
            addChar(0xFFFD);
        highSurrogate_ = c; // the low half follows in the next \u
        return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        if (!highSurrogate_) {
            addChar(0xFFFD);
            return;
        }
        c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
        highSurrogate_ = 0;
    }
    if (c != 0)
        addChar(c);
}

// ---- text into paragraphs -------------------------------------------------

void RtfParser::setCharFormat(const CharFormat& f) {
    if (f == group().chr)
        return;
    group().chr = f;
    styleDirty_ = true;
}

TextStyle RtfParser::resolveStyle() const {
    const CharFormat& chr = stack_.back().chr;
    TextStyle s;
    if (const Font* f = findFont(chr.font >= 0 ? chr.font : defaultFont_))
        s.face = f->face;
    s.halfPoints = chr.halfPoints;
    s.bold = chr.bold;
    s.italic = chr.italic;
    s.underline = chr.underline;
    s.strike = chr.strike;
    s.position = chr.position;
    s.raise = chr.raise;
    if (chr.color >= 0 && size_t(chr.color) < colors_.size())
        s.color = colors_[size_t(chr.color)];
    return s;
}

void RtfParser::addBytes(std::string_view bytes) {
    if (!group().chr.hidden)
        pending_.append(bytes);
}

void RtfParser::flushBytes() {
    if (pending_.empty() || stack_.empty())
        return;
    const CharFormat& chr = group().chr;
    int fontNumber = chr.font >= 0 ? chr.font : defaultFont_;
    const Font* font = findFont(fontNumber);
    std::string utf8 = font && font->charset == kSymbolCharset && !font->codePage
                           ? symbolFontToUtf8(pending_, iequals(font->face, "Symbol"))
                           : codePageToUtf8(pending_, codePageOf(fontNumber));
    pending_.clear();
    addUtf8(utf8);
}

void RtfParser::addChar(char32_t c) {
    std::string utf8;
    appendUtf8(utf8, c);
    addUtf8(utf8);
}

void RtfParser::addUtf8(std::string_view utf8) {
    if (group().chr.hidden)
        return;
    settle();
    if (paragraph_.runs.empty() || paragraph_.runs.back().picture ||
        (checkRunStyle_ && !(paragraph_.runs.back().style == style_)))
        paragraph_.runs.push_back(TextRun{{}, style_, nullptr});
    checkRunStyle_ = false;
    paragraph_.runs.back().text.append(utf8);
}

void RtfParser::addPicture(std::shared_ptr<const RichTextPicture> picture) {
    flushBytes();
    if (group().chr.hidden)
        return;
    settle();
    paragraph_.runs.push_back(TextRun{std::string(kObjectMark), style_, std::move(picture)});
}

// What goes in before the next text or picture: a cut surrogate pair's mark,
// a table cell's break, and the style in force.
void RtfParser::settle() {
    if (highSurrogate_) {
        highSurrogate_ = 0;
        addChar(0xFFFD);
    }
    if (pendingBreak_) {
        char b = pendingBreak_;
        pendingBreak_ = 0;
        addUtf8(std::string_view(&b, 1));
    }
    if (styleDirty_) {
        style_ = resolveStyle();
        styleDirty_ = false;
        checkRunStyle_ = true;
    }
}

void RtfParser::endParagraph() {
    flushBytes();
    if (highSurrogate_) {
        highSurrogate_ = 0;
        addChar(0xFFFD);
    }
    const ParaFormat& f = group().para;
    paragraph_.alignment = f.alignment;
    paragraph_.leftIndent = f.leftIndent;
    paragraph_.rightIndent = f.rightIndent;
    paragraph_.firstLineIndent = f.firstLineIndent;
    paragraph_.spaceBefore = f.spaceBefore;
    paragraph_.spaceAfter = f.spaceAfter;
    paragraph_.tabs = f.tabs;
    document_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = Paragraph{};
    pendingBreak_ = 0;
    checkRunStyle_ = true;
}

RichTextDocument RtfParser::finish() {
    if (!done_ && !stack_.empty()) {
        overflow_ = 0;
        if (pictureDepth_ > 0)
            finishPicture();
        flushBytes();
        if (highSurrogate_ || !paragraph_.runs.empty())
            endParagraph();
    }
    done_ = true;
    return std::move(document_);
}

} // namespace platform
