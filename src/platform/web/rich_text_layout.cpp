#include "platform/web/rich_text_layout.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {

int twipsToPixels(int twips) {
    return twips / 15;
}

// The pixel height of a size in half points.
int halfPointsToPixels(int halfPoints) {
    return halfPoints * 2 / 3;
}

size_t utf8Length(unsigned char b) {
    return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

// One unbreakable piece of a paragraph: a word with its trailing blanks, a
// tab, a line break or a picture, in one style.
struct Atom {
    enum Kind { Text, Tab, Break, Picture } kind = Text;
    std::string text;     // with trailing blanks
    size_t inkLength = 0; // bytes before the trailing blanks
    const TextRun* run = nullptr;
    bool joinsPrevious = false; // no break opportunity before it
};

std::vector<Atom> atomsOf(const Paragraph& p) {
    std::vector<Atom> atoms;
    bool lastEndedInBlank = true;
    for (const TextRun& run : p.runs) {
        if (run.picture) {
            atoms.push_back({Atom::Picture, run.text, run.text.size(), &run, false});
            lastEndedInBlank = true;
            continue;
        }
        const std::string& t = run.text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n' || t[i] == '\t') {
                atoms.push_back({t[i] == '\n' ? Atom::Break : Atom::Tab, "", 0, &run, false});
                lastEndedInBlank = true;
                ++i;
                continue;
            }
            size_t start = i;
            while (i < t.size() && t[i] != ' ' && t[i] != '\n' && t[i] != '\t')
                ++i;
            size_t ink = i - start;
            while (i < t.size() && t[i] == ' ')
                ++i;
            Atom a{Atom::Text, t.substr(start, i - start), ink, &run, !lastEndedInBlank};
            lastEndedInBlank = i > start + ink;
            atoms.push_back(std::move(a));
        }
    }
    return atoms;
}

struct Stop {
    int x = 0;
    TabKind kind = TabKind::Left;
};

// The stop a tab at `x` goes to: the nearest of the paragraph's own stops and,
// on a first line that hangs left of the indent, the indent itself; else the
// next default stop.
Stop nextStop(const Paragraph& p, int x, int left, bool firstLine, int defaultTab) {
    Stop best{INT_MAX, TabKind::Left};
    for (const TabStop& t : p.tabs)
        if (int at = twipsToPixels(t.position); at > x) {
            best = {at, t.kind};
            break;
        }
    if (firstLine && p.firstLineIndent < 0 && x < left && left < best.x)
        best = {left, TabKind::Left};
    if (best.x == INT_MAX)
        best.x = (std::max(x, 0) / defaultTab + 1) * defaultTab;
    return best;
}

} // namespace

std::string faceWithoutScript(const std::string& face) {
    for (const char* suffix : {" Greek", " CE", " Cyr", " Baltic", " Tur", " (Greek)"}) {
        std::string s(suffix);
        if (face.size() > s.size() && face.compare(face.size() - s.size(), s.size(), s) == 0)
            return face.substr(0, face.size() - s.size());
    }
    return face;
}

int baselineRise(const TextStyle& style) {
    int em = halfPointsToPixels(style.halfPoints);
    int rise = halfPointsToPixels(style.raise);
    if (style.position == VerticalPosition::Super)
        rise += em / 3;
    else if (style.position == VerticalPosition::Sub)
        rise -= em / 5;
    return rise;
}

FontPtr RichTextFonts::fontFor(const TextStyle& style) {
    // Lines under and through the text are drawn by the view, so the font
    // depends on the face, the size, the weight and the slant only.
    int halfPoints =
        style.position == VerticalPosition::Baseline ? style.halfPoints : style.halfPoints * 2 / 3;
    for (const auto& [s, f] : cache_)
        if (s.face == style.face && s.halfPoints == halfPoints && s.bold == style.bold &&
            s.italic == style.italic)
            return f;
    FontDescription d;
    d.face = style.face.empty() ? defaultFace_ : faceWithoutScript(style.face);
    d.height = -std::clamp(halfPointsToPixels(halfPoints), 1, 500);
    d.weight = style.bold ? 700 : 400;
    d.italic = style.italic;
    d.charset = 161;
    FontPtr f = Font::create(d);
    if (!f)
        f = Font::systemFont();
    if (cache_.size() < 256) {
        TextStyle key;
        key.face = style.face;
        key.halfPoints = halfPoints;
        key.bold = style.bold;
        key.italic = style.italic;
        cache_.push_back({key, f});
    }
    return f;
}

namespace {

// The lines of one paragraph, from the top at `y`.
class ParagraphLayout {
public:
    ParagraphLayout(const Paragraph& p, int width, int defaultTab, RichTextFonts& fonts,
                    RichTextLayout& out)
        : p_(p), fonts_(fonts), out_(out), defaultTab_(std::max(defaultTab, 1)) {
        left_ = std::max(twipsToPixels(p.leftIndent), 0);
        right_ = std::max(width - twipsToPixels(p.rightIndent), left_ + 1);
        x_ = std::clamp(left_ + twipsToPixels(p.firstLineIndent), 0, right_ - 1);
    }

    int run(int y) {
        y_ = y;
        std::vector<Atom> atoms = atomsOf(p_);
        for (size_t i = 0; i < atoms.size() && y_ < kMaxRichTextHeight;)
            i = placeFrom(atoms, i);
        finishLine();
        return y_;
    }

private:
    // Places the atom at `i` (with the atoms joined to it); the next index.
    size_t placeFrom(const std::vector<Atom>& atoms, size_t i) {
        const Atom& a = atoms[i];
        const TextStyle& style = a.run->style;
        FontPtr font = fonts_.fontFor(style);
        switch (a.kind) {
        case Atom::Break:
            grow(font, baselineRise(style));
            finishLine();
            return i + 1;
        case Atom::Tab:
            tab(font, style);
            return i + 1;
        case Atom::Picture:
            if (x_ + a.run->picture->width > right_ && !line_.pieces.empty())
                finishLine();
            placePicture(a);
            return i + 1;
        case Atom::Text:
            break;
        }
        // The word: this atom and any that join it without a blank between.
        size_t end = i + 1;
        int wordWidth = font->textWidth(std::string_view(a.text).substr(0, a.inkLength));
        int fullWidth = font->textWidth(a.text);
        for (; end < atoms.size() && atoms[end].kind == Atom::Text && atoms[end].joinsPrevious;
             ++end) {
            FontPtr f = fonts_.fontFor(atoms[end].run->style);
            const Atom& next = atoms[end];
            wordWidth =
                fullWidth + f->textWidth(std::string_view(next.text).substr(0, next.inkLength));
            fullWidth += f->textWidth(next.text);
        }
        if (x_ + wordWidth > right_ && !line_.pieces.empty())
            finishLine();
        if (line_.pieces.empty() && x_ + wordWidth > right_) {
            breakInsideWord(atoms, i, end);
            return end;
        }
        for (; i < end; ++i)
            placeText(atoms[i], atoms[i].text);
        return end;
    }

    // A word wider than the line alone breaks between characters.
    void breakInsideWord(const std::vector<Atom>& atoms, size_t i, size_t end) {
        for (; i < end; ++i) {
            const Atom& part = atoms[i];
            FontPtr f = fonts_.fontFor(part.run->style);
            std::string chunk;
            int chunkWidth = 0;
            for (size_t k = 0; k < part.text.size();) {
                size_t len = std::min(utf8Length(static_cast<unsigned char>(part.text[k])),
                                      part.text.size() - k);
                std::string ch = part.text.substr(k, len);
                int cw = f->textWidth(ch);
                if (x_ + chunkWidth + cw > right_ && (!chunk.empty() || !line_.pieces.empty()) &&
                    ch != " ") {
                    placeText(part, chunk);
                    finishLine();
                    chunk.clear();
                    chunkWidth = 0;
                }
                chunk += ch;
                chunkWidth += cw;
                k += len;
            }
            placeText(part, chunk);
        }
    }

    void grow(const FontPtr& font, int rise) {
        const FontMetrics& m = font->metrics();
        ascent_ = std::max(ascent_, m.ascent + rise);
        descent_ = std::max(descent_, m.descent - rise);
    }

    void placeText(const Atom& a, const std::string& text) {
        const TextStyle& style = a.run->style;
        FontPtr font = fonts_.fontFor(style);
        int rise = baselineRise(style);
        grow(font, rise);
        size_t ink = text.find_last_not_of(' ');
        ink = ink == std::string::npos ? 0 : ink + 1;
        int w = font->textWidth(text);
        int inkWidth = font->textWidth(std::string_view(text).substr(0, ink));
        if (!text.empty()) {
            RichTextPiece piece{
                x_,           text,   font, colorOf(style), w, inkWidth, rise, style.underline,
                style.strike, nullptr};
            line_.pieces.push_back(std::move(piece));
        }
        x_ += w;
        trailing_ = w - inkWidth;
    }

    void placePicture(const Atom& a) {
        const TextStyle& style = a.run->style;
        const RichTextPicture& pic = *a.run->picture;
        int rise = baselineRise(style);
        ascent_ = std::max(ascent_, pic.height + rise);
        descent_ = std::max(descent_, -rise);
        line_.pieces.push_back({x_, a.text, fonts_.fontFor(style), colorOf(style), pic.width,
                                pic.width, rise, style.underline, style.strike, a.run->picture});
        x_ += pic.width;
        trailing_ = 0;
    }

    void tab(const FontPtr& font, const TextStyle& style) {
        resolveTab();
        grow(font, baselineRise(style));
        Stop stop = nextStop(p_, x_, left_, lines_ == 0, defaultTab_);
        trailing_ = 0;
        if (stop.kind == TabKind::Left) {
            x_ = stop.x;
            return;
        }
        // Right, centred and decimal stops: the text up to the next tab or
        // the line's end is set from here and moved into place after.
        pending_ = {true, line_.pieces.size(), x_, stop.x, stop.kind};
    }

    void resolveTab() {
        if (!pending_.active)
            return;
        pending_.active = false;
        int width = x_ - trailing_ - pending_.startX;
        int anchor = pending_.kind == TabKind::Center ? width / 2 : width;
        if (pending_.kind == TabKind::Decimal)
            for (size_t k = pending_.firstPiece; k < line_.pieces.size(); ++k) {
                const RichTextPiece& piece = line_.pieces[k];
                size_t at = piece.picture ? std::string::npos : piece.text.find_first_of(".,");
                if (at != std::string::npos) {
                    anchor = piece.x - pending_.startX +
                             piece.font->textWidth(std::string_view(piece.text).substr(0, at));
                    break;
                }
            }
        int shift = std::max(pending_.stop - anchor - pending_.startX, 0);
        shift = std::min(shift, std::max(right_ - (x_ - trailing_), 0));
        for (size_t k = pending_.firstPiece; k < line_.pieces.size(); ++k)
            line_.pieces[k].x += shift;
        x_ += shift;
    }

    void finishLine() {
        resolveTab();
        if (ascent_ == 0 && descent_ == 0) {
            const TextStyle fallback;
            const TextStyle& s = p_.runs.empty() ? fallback : p_.runs.back().style;
            grow(fonts_.fontFor(s), baselineRise(s));
        }
        line_.ascent = std::max(ascent_, 0);
        line_.height = std::max(ascent_ + descent_, 1);
        int free = right_ - (x_ - trailing_);
        int shift = p_.alignment == Alignment::Center  ? free / 2
                    : p_.alignment == Alignment::Right ? free
                                                       : 0;
        for (RichTextPiece& piece : line_.pieces)
            piece.x += std::max(shift, 0);
        line_.y = y_;
        y_ += line_.height;
        out_.lines.push_back(std::move(line_));
        line_ = RichTextLine();
        x_ = left_;
        trailing_ = 0;
        ascent_ = descent_ = 0;
        ++lines_;
    }

    static std::optional<ColorRef> colorOf(const TextStyle& style) {
        if (!style.color)
            return std::nullopt;
        return rgb(style.color->red, style.color->green, style.color->blue);
    }

    struct PendingTab {
        bool active = false;
        size_t firstPiece = 0;
        int startX = 0;
        int stop = 0;
        TabKind kind = TabKind::Left;
    };

    const Paragraph& p_;
    RichTextFonts& fonts_;
    RichTextLayout& out_;
    int defaultTab_;
    int left_ = 0, right_ = 0;
    int x_ = 0, y_ = 0;
    int trailing_ = 0; // width of the line's trailing blanks
    int ascent_ = 0, descent_ = 0;
    int lines_ = 0;
    RichTextLine line_;
    PendingTab pending_;
};

} // namespace

RichTextLayout layoutRichText(const RichTextDocument& doc, int width, RichTextFonts& fonts) {
    RichTextLayout out;
    out.width = width;
    int y = 0;
    int defaultTab = std::max(twipsToPixels(doc.defaultTab), 1);
    for (const Paragraph& p : doc.paragraphs) {
        if (y >= kMaxRichTextHeight)
            break;
        y += twipsToPixels(p.spaceBefore);
        y = ParagraphLayout(p, width, defaultTab, fonts, out).run(y);
        y += twipsToPixels(p.spaceAfter);
    }
    out.height = y;
    return out;
}

} // namespace platform
