// Where the rich text view puts things: tab stops and hanging indents, the
// baseline of raised and lowered text, the lines under and through text, and
// pictures, measured on the layout and on the painted screen.

#include "platform/backend/headless/headless_backend.h"
#include "platform/base/files.h"
#include "platform/gfx/png.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/rich_text_view.h"
#include "support/rtf_pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

const std::string kFixtures = std::string(RELIGION_FIXTURES) + "/rtf/";

RichTextFonts& sharedFonts() {
    static RichTextFonts fonts;
    return fonts;
}

RichTextLayout lay(const std::string& rtf, int width = 400) {
    return layoutRichText(readRtf(rtf), width, sharedFonts());
}

struct Found {
    const RichTextLine* line = nullptr;
    const RichTextPiece* piece = nullptr;
    explicit operator bool() const { return piece != nullptr; }
};

// The first piece whose text starts with `start`, from line `fromLine` on.
Found find(const RichTextLayout& l, std::string_view start, size_t fromLine = 0) {
    for (size_t i = fromLine; i < l.lines.size(); ++i)
        for (const RichTextPiece& p : l.lines[i].pieces)
            if (std::string_view(p.text).substr(0, start.size()) == start)
                return {&l.lines[i], &p};
    return {};
}

int widthOf(const RichTextPiece& p, std::string_view text) {
    return p.font->textWidth(text);
}

// ---- tabs -----------------------------------------------------------------

TEST(RichTextGeometry, TabStopsAndHangingIndents) {
    enum Where { Starts, Ends, Centred, DecimalAt };
    struct Case {
        const char* name;
        std::string body; // the paragraph, in a 12-point document
        const char* word;
        Where where;
        int x;
    };
    const Case cases[] = {
        // A bullet's text stands at the left indent: 360 twips, 24 pixels.
        {"hanging indent", "\\fi-360\\li360 \\bullet\\tab Text", "Text", Starts, 24},
        {"hanging indent of an inch", "\\fi-1440\\li1440 1.\\tab Text", "Text", Starts, 96},
        // A stop of its own before the indent comes first.
        {"stop before the indent", "\\fi-720\\li720\\tx300 \\bullet\\tab Text", "Text", Starts, 20},
        // A bullet wider than the hanging part: the next default stop.
        {"bullet past the indent", "\\fi-60\\li60 \\bullet\\bullet\\tab Text", "Text", Starts, 48},
        {"default stops", "A\\tab Text", "Text", Starts, 48},
        {"default stops count from the edge", "\\li720 A\\tab Text", "Text", Starts, 96},
        {"custom stop", "\\tx1440 A\\tab Text", "Text", Starts, 96},
        {"past the last custom stop", "\\tx300 A\\tab B\\tab Text", "Text", Starts, 48},
        {"second of two stops", "\\tx300\\tx2000 A\\tab B\\tab Text", "Text", Starts, 133},
        {"right stop", "\\tqr\\tx2880 A\\tab Text", "Text", Ends, 192},
        {"centred stop", "\\tqc\\tx2880 A\\tab Text", "Text", Centred, 192},
        {"decimal stop, comma", "\\tqdec\\tx2880 A\\tab 12,5", "12,5", DecimalAt, 192},
        {"decimal stop, point", "\\tqdec\\tx2880 A\\tab 3.25", "3.25", DecimalAt, 192},
        {"decimal stop without a sign", "\\tqdec\\tx2880 A\\tab 125", "125", Ends, 192},
        // A right stop beyond the line's end ends the text at the end.
        {"right stop past the edge", "\\tqr\\tx9000 A\\tab Text", "Text", Ends, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string rtf =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs24 \\pard" + c.body + "\\par}";
        RichTextLayout l = lay(rtf);
        Found f = find(l, c.word);
        ASSERT_TRUE(f);
        const RichTextPiece& p = *f.piece;
        switch (c.where) {
        case Starts:
            EXPECT_EQ(p.x, c.x);
            break;
        case Ends:
            EXPECT_EQ(p.x + p.inkWidth, c.x);
            break;
        case Centred:
            EXPECT_NEAR(p.x + p.inkWidth / 2, c.x, 1);
            break;
        case DecimalAt:
            EXPECT_EQ(
                p.x + widthOf(p, std::string_view(p.text).substr(0, p.text.find_first_of(".,"))),
                c.x);
            break;
        }
    }
    // \deftab sets the default stops.
    RichTextLayout deftab = lay("{\\rtf1\\deftab360 \\pard A\\tab Text\\par}");
    Found f = find(deftab, "Text");
    ASSERT_TRUE(f);
    EXPECT_EQ(f.piece->x, 24);
}

TEST(RichTextGeometry, HangingParagraphWrapsAtItsIndent) {
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "word" + std::to_string(i) + " ";
    RichTextLayout l = lay("{\\rtf1\\pard\\fi-360\\li360 \\bullet\\tab " + words + "\\par}", 200);
    ASSERT_GT(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[0].pieces.at(0).x, 0);  // the bullet
    EXPECT_EQ(l.lines[0].pieces.at(1).x, 24); // its text
    EXPECT_EQ(l.lines[1].pieces.at(0).x, 24); // and the lines below
    EXPECT_EQ(l.lines[2].pieces.at(0).x, 24);
}

TEST(RichTextGeometry, FixturesSetBulletsAndTabsWhereTheirWritersDid) {
    for (const char* name : {"wordpad_greek.rtf", "word_greek.rtf", "pandoc_greek.rtf"}) {
        SCOPED_TRACE(name);
        std::optional<RichTextDocument> doc = readRtfFile(kFixtures + name);
        ASSERT_TRUE(doc);
        RichTextLayout l = layoutRichText(*doc, 400, sharedFonts());
        int bullets = 0;
        for (size_t i = 0; i < l.lines.size(); ++i) {
            const RichTextLine& line = l.lines[i];
            if (line.pieces.size() < 2 || line.pieces[0].text != "•")
                continue;
            ++bullets;
            EXPECT_EQ(line.pieces[0].x, 0);
            EXPECT_EQ(line.pieces[1].x, 24) << line.pieces[1].text;
        }
        EXPECT_GE(bullets, 2);
    }
    std::optional<RichTextDocument> word = readRtfFile(kFixtures + "word_greek.rtf");
    ASSERT_TRUE(word);
    RichTextLayout l = layoutRichText(*word, 400, sharedFonts());
    // Centred at 2160 twips, decimal at 3600, right at 4320.
    for (const char* number : {"33,2", "5,9"}) {
        Found f = find(l, number);
        ASSERT_TRUE(f) << number;
        std::string_view t = f.piece->text;
        EXPECT_EQ(f.piece->x + widthOf(*f.piece, t.substr(0, t.find(','))), 240) << number;
    }
    Found year = find(l, "2000", size_t(find(l, "33,2").line - l.lines.data()));
    ASSERT_TRUE(year);
    EXPECT_EQ(year.piece->x + year.piece->inkWidth, 288);
    Found count = find(l, "360");
    ASSERT_TRUE(count);
    EXPECT_NEAR(count.piece->x + count.piece->inkWidth / 2, 144, 1);
}

TEST(RichTextGeometry, TallDocumentsStopBeforeTheirHeightOverflows) {
    // 70,000 boxes of 4096 pixels would be 286,720,000 pixels high.
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 70000; ++i)
        rtf += "{\\pict\\wmetafile8\\picwgoal99999\\pichgoal99999 01}";
    RichTextLayout l = lay(rtf + "\\par}");
    EXPECT_GE(l.height, kMaxRichTextHeight);
    EXPECT_LE(l.height, kMaxRichTextHeight + 4096);
    EXPECT_LT(l.lines.size(), 70000u);
}

// ---- raised and lowered text ----------------------------------------------

TEST(RichTextGeometry, SuperscriptSubscriptAndBaselineShifts) {
    struct Case {
        const char* name;
        const char* words;
        int rise;     // pixels; 12 points is 16 pixels
        bool smaller; // set in a smaller font
    };
    const Case cases[] = {
        {"superscript", "\\super", 5, true},
        {"subscript", "\\sub", -3, true},
        {"up 3 points", "\\up6", 4, false},
        {"down 3 points", "\\dn6", -4, false},
        {"up, no number", "\\up", 4, false},
        {"superscript and up", "\\super\\up6", 9, true},
        {"superscript ended", "\\super\\nosupersub", 0, false},
        {"subscript off", "\\sub\\sub0", 0, false},
        {"plain ends it", "\\super\\up6\\plain\\fs24", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextLayout l =
            lay(std::string("{\\rtf1\\fs24 Base {") + c.words + " Moved} after\\par}");
        Found base = find(l, "Base");
        Found moved = find(l, "Moved");
        ASSERT_TRUE(base && moved);
        EXPECT_EQ(moved.piece->rise, c.rise);
        EXPECT_EQ(base.piece->rise, 0);
        int baseHeight = base.piece->font->metrics().height;
        if (c.smaller)
            EXPECT_LT(moved.piece->font->metrics().height, baseHeight);
        else
            EXPECT_EQ(moved.piece->font->metrics().height, baseHeight);
        // The line holds the moved text: its ascent and descent.
        const FontMetrics& m = moved.piece->font->metrics();
        EXPECT_GE(moved.line->ascent, m.ascent + c.rise);
        EXPECT_GE(moved.line->height - moved.line->ascent, m.descent - c.rise);
    }
    // Raised text makes its line taller by the shift.
    RichTextLayout flat = lay("{\\rtf1\\fs24 Base\\par}");
    RichTextLayout raised = lay("{\\rtf1\\fs24 Base {\\up12 up}\\par}");
    EXPECT_EQ(raised.lines[0].ascent, flat.lines[0].ascent + 8);
    EXPECT_EQ(raised.lines[0].height, flat.lines[0].height + 8);
}

// ---- drawn ------------------------------------------------------------------

class RichTextPaint : public ::testing::Test {
protected:
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window host;
    platform::OwnedWindow<RichTextView> view;

    void SetUp() override {
        ASSERT_TRUE(host.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
        ASSERT_TRUE(view.create(host, {20, 20, 420, 320}, kStyleChild | kStyleVisible));
    }

    void show(const std::string& rtf) {
        view.setDocument(readRtf(rtf));
        ui.paintPending();
    }
    // The screen point of a layout point (the text starts inside a 1-pixel margin).
    Point at(int x, int y) { return view.clientToScreen({x + 1, y + 1}); }
    bool ink(int x, int y) {
        Point p = at(x, y);
        return ui.screen().pixel(p.x, p.y) != makePixel(255, 255, 255);
    }
    Pixel pixel(int x, int y) {
        Point p = at(x, y);
        return ui.screen().pixel(p.x, p.y);
    }
    // The lowest row with ink between x0 and x1, or -1.
    int lowestInk(int x0, int x1, int y0, int y1) {
        for (int y = y1 - 1; y >= y0; --y)
            for (int x = x0; x < x1; ++x)
                if (ink(x, y))
                    return y;
        return -1;
    }
};

TEST_F(RichTextPaint, LinesUnderAndThroughText) {
    struct Case {
        const char* name;
        const char* word;
        // The pattern of the row below the baseline over the word: every
        // pixel, every other pixel, or the ink only.
        enum { Solid, Alternate, InkOnly, None } under;
        bool secondLine; // a line two rows further down
        bool through;
    };
    const Case cases[] = {
        {"single", "\\ul", Case::Solid, false, false},
        {"words only", "\\ulw", Case::InkOnly, false, false},
        {"double", "\\uldb", Case::Solid, true, false},
        {"dotted", "\\uld", Case::Alternate, false, false},
        {"dashed", "\\uldash", Case::Solid, false, false},
        {"none", "\\ul\\ulnone", Case::None, false, false},
        {"struck", "\\strike", Case::None, false, true},
        {"struck twice", "\\striked1", Case::None, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(std::string("{\\rtf1\\fs24 {") + c.word + " Mmm Mmm}\\par}");
        const RichTextLayout& l = view.layout();
        Found f = find(l, "Mmm");
        ASSERT_TRUE(f);
        const RichTextPiece& p = *f.piece; // "Mmm " with its blank
        int baseline = f.line->y + f.line->ascent;
        int y = baseline + 1;
        int blankX = p.x + p.inkWidth + 1;
        switch (c.under) {
        case Case::Solid:
            if (std::string(c.word) == "\\uldash") {
                int on = 0;
                for (int x = p.x; x < p.x + p.inkWidth; ++x)
                    on += ink(x, y);
                EXPECT_GT(on, p.inkWidth / 2);
                EXPECT_LT(on, p.inkWidth);
            } else {
                for (int x = p.x; x < p.x + p.width; ++x)
                    EXPECT_TRUE(ink(x, y)) << x;
            }
            break;
        case Case::Alternate:
            for (int x = p.x; x + 1 < p.x + p.inkWidth; ++x)
                EXPECT_NE(ink(x, y), ink(x + 1, y)) << x;
            break;
        case Case::InkOnly:
            EXPECT_TRUE(ink(p.x + 1, y));
            EXPECT_FALSE(ink(blankX, y));
            break;
        case Case::None:
            EXPECT_FALSE(ink(blankX, y));
            EXPECT_FALSE(ink(blankX, y + 1));
            break;
        }
        if (c.secondLine) {
            EXPECT_TRUE(ink(blankX, y + 2) || ink(blankX, y + 3));
        }
        // Through the word: a line over the blank after it, at a third of the ascent.
        int middle = baseline - p.font->metrics().ascent / 3;
        bool struck = false;
        for (int dy = -2; dy <= 2; ++dy)
            struck = struck || ink(blankX, middle + dy);
        EXPECT_EQ(struck, c.through);
    }
}

TEST_F(RichTextPaint, RaisedAndLoweredTextSitsOnItsOwnBaseline) {
    for (const char* words : {"", "\\super", "\\sub", "\\up12", "\\dn12"}) {
        SCOPED_TRACE(words);
        show(std::string("{\\rtf1\\fs24 xx {") + words + " 222}\\par}");
        const RichTextLayout& l = view.layout();
        Found f = find(l, "222");
        ASSERT_TRUE(f);
        int baseline = f.line->y + f.line->ascent;
        int bottom = lowestInk(f.piece->x, f.piece->x + f.piece->inkWidth, f.line->y,
                               f.line->y + f.line->height);
        // A digit sits on its baseline: its lowest ink is the row above it.
        EXPECT_NEAR(bottom, baseline - f.piece->rise - 1, 1);
    }
}

TEST_F(RichTextPaint, PicturesFillTheirBoxOnTheBaseline) {
    // A 2 x 2 picture: red, green over blue, white; shown 30 x 30 (450 twips).
    std::string dib =
        testsupport::hex(testsupport::dib24(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
    show("{\\rtf1\\fs24 X{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal450\\pichgoal450 " + dib +
         "}Y{\\pict\\wmetafile8\\picw1270\\pich635 0100}\\par}");
    const RichTextLayout& l = view.layout();
    ASSERT_EQ(l.lines.size(), 1u);
    const RichTextLine& line = l.lines[0];
    ASSERT_EQ(line.pieces.size(), 4u);
    const RichTextPiece& pic = line.pieces[1];
    ASSERT_TRUE(pic.picture);
    EXPECT_EQ(pic.width, 30);
    EXPECT_GE(line.ascent, 30); // the picture stands on the baseline
    int top = line.y + line.ascent - 30;
    EXPECT_EQ(pixel(pic.x + 7, top + 7), makePixel(255, 0, 0));
    EXPECT_EQ(pixel(pic.x + 22, top + 7), makePixel(0, 255, 0));
    EXPECT_EQ(pixel(pic.x + 7, top + 22), makePixel(0, 0, 255));
    EXPECT_EQ(pixel(pic.x + 22, top + 22), makePixel(255, 255, 255));
    EXPECT_EQ(line.pieces[2].x, pic.x + 30); // the text goes on after it
    // The metafile: a box of 1270 x 635 hundredths of a millimetre (48 x 24
    // pixels), outlined.
    const RichTextPiece& box = line.pieces[3];
    ASSERT_TRUE(box.picture);
    EXPECT_EQ(box.picture->width, 48);
    EXPECT_EQ(box.picture->height, 24);
    int boxTop = line.y + line.ascent - 24;
    EXPECT_TRUE(ink(box.x, boxTop + 12));
    EXPECT_TRUE(ink(box.x + 47, boxTop + 12));
    EXPECT_TRUE(ink(box.x + 24, boxTop));
    EXPECT_FALSE(ink(box.x + 24, boxTop + 12));
}

TEST_F(RichTextPaint, FixturePicturesAreDrawnInTheirBoxes) {
    view.move({20, 20, 620, 460});
    for (const char* name : {"wordpad_greek", "word_greek"}) {
        SCOPED_TRACE(name);
        std::optional<std::string> bytes = readFile(kFixtures + name + ".rtf");
        ASSERT_TRUE(bytes);
        show(*bytes);
        int drawn = 0;
        for (const RichTextLine& line : view.layout().lines)
            for (const RichTextPiece& p : line.pieces) {
                if (!p.picture || p.picture->image.width == 0)
                    continue;
                // The centre of the box shows the centre of the picture.
                const RgbaImage& image = p.picture->image;
                int top = line.y + line.ascent - p.rise - p.picture->height;
                Pixel expected =
                    image.pixels[size_t(image.height / 2 * image.width + image.width / 2)] &
                    0xFFFFFF;
                EXPECT_EQ(pixel(p.x + p.width / 2, top + p.picture->height / 2), expected);
                ++drawn;
            }
        EXPECT_GE(drawn, 1);
        if (const char* out = std::getenv("RELIGION_SCREENSHOTS"))
            writePng(ui.screen(), std::string(out) + "/rich_text_" + name + ".png");
    }
}

} // namespace
