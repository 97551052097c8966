#include "platform/web/rtf_parser.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/web/rtf_keywords.h"
#include "platform/web/symbol_font.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kMaxTwips = 31680; // 22 inches: the widest page a word processor allows
constexpr size_t kMaxFaceBytes = 64;
constexpr int kSymbolCharset = 2;

int twips(bool hasParam, int32_t param) {
    return hasParam ? std::clamp<int32_t>(param, -kMaxTwips, kMaxTwips) : 0;
}

bool flagOn(bool hasParam, int32_t param) {
    return !hasParam || param != 0;
}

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
    Destination d = group().destination;
    if (d == Destination::Skip)
        return;

    char32_t special = 0;
    switch (RtfWord w = lookupRtfWord(name, &special)) {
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
        chr.underline = flagOn(hasParam, param);
        break;
    case RtfWord::UnderlineNone:
        chr.underline = false;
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
        // An ignorable destination: none of those carries text we show.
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
    case Destination::Skip:
        break;
    }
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

// ---- font and colour tables -----------------------------------------------

void RtfParser::fontTableWord(std::string_view name, bool hasParam, int32_t param) {
    RtfWord w = lookupRtfWord(name);
    if (w == RtfWord::Font && hasParam) {
        tableFont_ = param;
        tableFontDepth_ = stack_.size();
        fonts_[param]; // defined, even if it never gets a name
        return;
    }
    auto it = fonts_.find(tableFont_);
    if (it == fonts_.end() || !hasParam)
        return;
    if (w == RtfWord::FontCharset)
        it->second.charset = param;
    else if (w == RtfWord::FontCodePage && isCodePageSupported(param))
        it->second.codePage = param;
}

void RtfParser::fontTableText(std::string_view bytes) {
    auto it = fonts_.find(tableFont_);
    if (it == fonts_.end())
        return;
    Font& font = it->second;
    size_t semicolon = bytes.find(';');
    std::string_view part = bytes.substr(0, semicolon);
    font.rawName.append(
        part.substr(0, std::min(part.size(), kMaxFaceBytes * 4 - font.rawName.size())));
    if (semicolon == std::string_view::npos)
        return;
    std::string face = codePageToUtf8(font.rawName, codePageOf(tableFont_));
    face = std::string(trim(face));
    if (face.size() > kMaxFaceBytes) {
        size_t cut = kMaxFaceBytes;
        while (cut > 0 && (uint8_t(face[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character
        face.resize(cut);
    }
    font.face = std::move(face);
    font.rawName.clear();
    tableFont_ = -1;
    styleDirty_ = true;
}

void RtfParser::colorTableText(std::string_view bytes) {
    for (char c : bytes) {
        if (c != ';')
            continue;
        colors_.push_back(colorGiven_ ? std::optional<RgbColor>(colorBuilding_) : std::nullopt);
        colorBuilding_ = {};
        colorGiven_ = false;
    }
    styleDirty_ = true;
}

const RtfParser::Font* RtfParser::findFont(int number) const {
    auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
}

int RtfParser::codePageOf(int fontNumber) const {
    const Font* f = findFont(fontNumber);
    if (!f)
        return documentCodePage_;
    return f->codePage ? f->codePage : codePageOfCharset(f->charset, documentCodePage_);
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
    if (paragraph_.runs.empty() || (checkRunStyle_ && !(paragraph_.runs.back().style == style_)))
        paragraph_.runs.push_back(TextRun{{}, style_});
    checkRunStyle_ = false;
    paragraph_.runs.back().text.append(utf8);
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
    document_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = Paragraph{};
    pendingBreak_ = 0;
    checkRunStyle_ = true;
}

RichTextDocument RtfParser::finish() {
    if (!done_ && !stack_.empty()) {
        overflow_ = 0;
        flushBytes();
        if (highSurrogate_ || !paragraph_.runs.empty())
            endParagraph();
    }
    done_ = true;
    return std::move(document_);
}

} // namespace platform
