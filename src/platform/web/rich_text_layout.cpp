#include "platform/web/rich_text_layout.h"

#include <algorithm>

namespace platform {
namespace {

int twipsToPixels(int twips) {
    return twips / 15;
}

constexpr int kTabTwips = 720;

size_t utf8Length(unsigned char b) {
    return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

// One unbreakable piece of a paragraph: a word with its trailing blanks, a
// tab or a line break, in one style.
struct Atom {
    enum Kind { Text, Tab, Break } kind = Text;
    std::string text;   // with trailing blanks
    size_t inkLength = 0; // bytes before the trailing blanks
    const TextStyle* style = nullptr;
    bool joinsPrevious = false; // no break opportunity before it
};

std::vector<Atom> atomsOf(const Paragraph& p) {
    std::vector<Atom> atoms;
    bool lastEndedInBlank = true;
    for (const TextRun& run : p.runs) {
        const std::string& t = run.text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n' || t[i] == '\t') {
                atoms.push_back({t[i] == '\n' ? Atom::Break : Atom::Tab, "", 0, &run.style, false});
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
            Atom a{Atom::Text, t.substr(start, i - start), ink, &run.style, !lastEndedInBlank};
            lastEndedInBlank = i > start + ink;
            atoms.push_back(std::move(a));
        }
    }
    return atoms;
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

FontPtr RichTextFonts::fontFor(const TextStyle& style) {
    for (const auto& [s, f] : cache_)
        if (s.face == style.face && s.halfPoints == style.halfPoints && s.bold == style.bold &&
            s.italic == style.italic && s.underline == style.underline)
            return f;
    FontDescription d;
    d.face = style.face.empty() ? defaultFace_ : faceWithoutScript(style.face);
    d.height = -std::clamp(style.halfPoints * 2 / 3, 1, 500);
    d.weight = style.bold ? 700 : 400;
    d.italic = style.italic;
    d.underline = style.underline;
    d.charset = 161;
    FontPtr f = Font::create(d);
    if (!f)
        f = Font::systemFont();
    if (cache_.size() < 256)
        cache_.push_back({style, f});
    return f;
}

RichTextLayout layoutRichText(const RichTextDocument& doc, int width, RichTextFonts& fonts) {
    RichTextLayout out;
    out.width = width;
    int y = 0;
    for (const Paragraph& p : doc.paragraphs) {
        y += twipsToPixels(p.spaceBefore);
        int left = std::max(twipsToPixels(p.leftIndent), 0);
        int right = std::max(width - twipsToPixels(p.rightIndent), left + 1);
        int firstX = std::clamp(left + twipsToPixels(p.firstLineIndent), 0, right - 1);
        std::vector<Atom> atoms = atomsOf(p);

        RichTextLine line;
        int x = firstX;
        int trailing = 0; // width of the line's trailing blanks
        auto finishLine = [&]() {
            if (line.height == 0) {
                const TextStyle fallback;
                const TextStyle& s = p.runs.empty() ? fallback : p.runs.back().style;
                const FontMetrics& m = fonts.fontFor(s)->metrics();
                line.height = m.height;
                line.ascent = m.ascent;
            }
            int free = right - (x - trailing);
            int shift = p.alignment == Alignment::Center ? free / 2
                        : p.alignment == Alignment::Right ? free
                                                          : 0;
            for (RichTextPiece& piece : line.pieces)
                piece.x += std::max(shift, 0);
            line.y = y;
            y += line.height;
            out.lines.push_back(std::move(line));
            line = RichTextLine();
            x = left;
            trailing = 0;
        };
        auto place = [&](const Atom& a, const FontPtr& font, const std::string& text, int w) {
            const FontMetrics& m = font->metrics();
            line.ascent = std::max(line.ascent, m.ascent);
            line.height = std::max(line.height, m.height);
            if (!text.empty()) {
                std::optional<ColorRef> color;
                if (a.style->color)
                    color = rgb(a.style->color->red, a.style->color->green, a.style->color->blue);
                line.pieces.push_back({x, text, font, color});
            }
            x += w;
        };

        for (size_t i = 0; i < atoms.size();) {
            const Atom& a = atoms[i];
            FontPtr font = fonts.fontFor(*a.style);
            if (a.kind == Atom::Break) {
                place(a, font, "", 0);
                finishLine();
                ++i;
                continue;
            }
            if (a.kind == Atom::Tab) {
                int tab = std::max(twipsToPixels(kTabTwips), 1);
                int next = left + ((x - left) / tab + 1) * tab;
                place(a, font, "", next - x);
                trailing = 0;
                ++i;
                continue;
            }
            // The word: this atom and any that join it without a blank between.
            size_t end = i + 1;
            int wordWidth = font->textWidth(std::string_view(a.text).substr(0, a.inkLength));
            int fullWidth = font->textWidth(a.text);
            for (; end < atoms.size() && atoms[end].kind == Atom::Text && atoms[end].joinsPrevious; ++end) {
                FontPtr f = fonts.fontFor(*atoms[end].style);
                wordWidth = fullWidth + f->textWidth(std::string_view(atoms[end].text).substr(0, atoms[end].inkLength));
                fullWidth += f->textWidth(atoms[end].text);
            }
            if (x + wordWidth > right && !line.pieces.empty())
                finishLine();
            if (line.pieces.empty() && x + wordWidth > right) {
                // A word wider than the line alone breaks between characters.
                for (; i < end; ++i) {
                    const Atom& part = atoms[i];
                    FontPtr f = fonts.fontFor(*part.style);
                    std::string chunk;
                    int chunkWidth = 0;
                    for (size_t k = 0; k < part.text.size();) {
                        size_t len = std::min(utf8Length(static_cast<unsigned char>(part.text[k])),
                                              part.text.size() - k);
                        std::string ch = part.text.substr(k, len);
                        int cw = f->textWidth(ch);
                        if (x + chunkWidth + cw > right && (!chunk.empty() || !line.pieces.empty()) &&
                            ch != " ") {
                            place(part, f, chunk, chunkWidth);
                            finishLine();
                            chunk.clear();
                            chunkWidth = 0;
                        }
                        chunk += ch;
                        chunkWidth += cw;
                        k += len;
                    }
                    place(part, f, chunk, chunkWidth);
                    trailing = f->textWidth(std::string_view(part.text).substr(part.inkLength));
                }
                continue;
            }
            for (; i < end; ++i) {
                FontPtr f = fonts.fontFor(*atoms[i].style);
                place(atoms[i], f, atoms[i].text, f->textWidth(atoms[i].text));
                trailing = f->textWidth(std::string_view(atoms[i].text).substr(atoms[i].inkLength));
            }
        }
        finishLine();
        y += twipsToPixels(p.spaceAfter);
    }
    out.height = y;
    return out;
}

} // namespace platform
