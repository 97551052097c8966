#include "platform/web/rtf_reader.h"
#include "support/temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

using namespace platform;
using testsupport::TempDir;

namespace {

const std::string kFixtures = std::string(RELIGION_FIXTURES) + "/rtf/";

// Everything the view would see, in one comparable string.
std::string describe(const RichTextDocument& doc) {
    std::string out;
    for (const Paragraph& p : doc.paragraphs) {
        out += "P" + std::to_string(int(p.alignment)) + " " + std::to_string(p.leftIndent) + "," +
               std::to_string(p.rightIndent) + "," + std::to_string(p.firstLineIndent) + "," +
               std::to_string(p.spaceBefore) + "," + std::to_string(p.spaceAfter);
        for (const TabStop& t : p.tabs)
            out += " tab" + std::string(1, "LCRD"[int(t.kind)]) + std::to_string(t.position);
        out += "\n";
        for (const TextRun& r : p.runs) {
            const TextStyle& s = r.style;
            out += "  [" + s.face + " " + std::to_string(s.halfPoints) + (s.bold ? " b" : "") +
                   (s.italic ? " i" : "");
            if (s.underline != Underline::None)
                out += " u" + (s.underline == Underline::Single
                                   ? std::string()
                                   : std::string(1, "-swd.-tw"[int(s.underline)]));
            if (s.strike != Strike::None)
                out += s.strike == Strike::Single ? " strike" : " striked";
            if (s.position != VerticalPosition::Baseline)
                out += s.position == VerticalPosition::Super ? " super" : " sub";
            if (s.raise)
                out += " up" + std::to_string(s.raise);
            if (r.picture)
                out +=
                    " pict " + r.picture->kind + " " + std::to_string(r.picture->width) + "x" +
                    std::to_string(r.picture->height) +
                    (r.picture->image.width ? " image " + std::to_string(r.picture->image.width) +
                                                  "x" + std::to_string(r.picture->image.height)
                                            : "");
            if (s.color)
                out += " #" + std::to_string(s.color->red) + "." + std::to_string(s.color->green) +
                       "." + std::to_string(s.color->blue);
            out += "] " + r.text + "\n";
        }
    }
    return out;
}

std::string textOf(std::string_view rtf) {
    return readRtf(rtf).plainText();
}

bool haveProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

TEST(RtfReader, PandocOutputReadsToItsText) {
    auto doc = readRtfFile(kFixtures + "pandoc_greek.rtf");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->plainText(), "Θρησκείες του κόσμου\n"
                                "Καλημέρα κόσμε, φίλοι και μαθητές.\n"
                                "•\tένα\n"
                                "•\tδύο\n"
                                "Παράθεμα: «Γνῶθι σαυτόν».\n"
                                "Emoji 😀 and code end.\n");
    ASSERT_EQ(doc->paragraphs.size(), 6u);
    const Paragraph& heading = doc->paragraphs[0];
    ASSERT_EQ(heading.runs.size(), 1u);
    EXPECT_TRUE(heading.runs[0].style.bold);
    EXPECT_EQ(heading.runs[0].style.halfPoints, 36);
    EXPECT_EQ(heading.runs[0].style.face, "Helvetica");
    EXPECT_EQ(heading.spaceAfter, 180);
    // "Καλημέρα {\b κόσμε}, {\i φίλοι} ...": the groups end their formatting.
    const Paragraph& body = doc->paragraphs[1];
    ASSERT_EQ(body.runs.size(), 5u);
    EXPECT_EQ(body.runs[1].text, "κόσμε");
    EXPECT_TRUE(body.runs[1].style.bold);
    EXPECT_FALSE(body.runs[2].style.bold);
    EXPECT_TRUE(body.runs[3].style.italic);
    EXPECT_EQ(doc->paragraphs[2].leftIndent, 360);
    EXPECT_EQ(doc->paragraphs[2].firstLineIndent, -360);
    EXPECT_EQ(doc->paragraphs[5].runs[1].style.face, "Courier");
}

TEST(RtfReader, EnscriptOutputWithUndeclaredEightBitGreek) {
    auto doc = readRtfFile(kFixtures + "enscript_1253.rtf");
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->paragraphs.size(), 1u);
    EXPECT_EQ(doc->paragraphs[0].text(), "Καλημέρα κόσμε\nΆλφα, Ωμέγα.\nline three\n");
    EXPECT_EQ(doc->paragraphs[0].runs[0].style.face, "Courier New");
}

// Made afresh where pandoc is installed, so that the reader keeps up with it.
TEST(RtfReader, PandocMadeNow) {
    if (!haveProgram("pandoc"))
        GTEST_SKIP() << "pandoc is not installed";
    TempDir dir;
    std::string md = dir.write("in.md", "Πρώτη παράγραφος με **έντονα**.\n\n"
                                        "| α | β |\n|---|---|\n| γ | δ |\n\n"
                                        "1. Ένα\n2. Δύο\n\n"
                                        "Τέλος \\\n με αλλαγή γραμμής.\n");
    std::string rtf = dir / "out.rtf";
    ASSERT_EQ(std::system(("pandoc -s -f markdown -t rtf '" + md + "' -o '" + rtf + "'").c_str()),
              0);
    auto doc = readRtfFile(rtf);
    ASSERT_TRUE(doc.has_value());
    std::string text = doc->plainText();
    EXPECT_NE(text.find("Πρώτη παράγραφος με έντονα.\n"), std::string::npos) << text;
    // A table row is a paragraph, its cells apart by tabs.
    EXPECT_NE(text.find("\nα\tβ\nγ\tδ\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1.\tΈνα\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nΤέλος με αλλαγή γραμμής.\n"), std::string::npos) << text;
    EXPECT_EQ(doc->paragraphs.back().text(), "Τέλος\nμε αλλαγή γραμμής.");
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
}

TEST(RtfReader, EightBitEscapesInTheFontsOrTheDocumentsCodePage) {
    const std::string greekFonts = "{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fcharset161 Arial Greek;}"
                                   "{\\f2\\fcharset204 Arial Cyr;}{\\f3\\fcharset0\\cpg1252 Lat;}"
                                   "{\\f4\\fcharset128 MS Gothic;}}";
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        // No code page declared: Windows Greek.
        {"{\\rtf1 \\'c3\\'e5\\'e9\\'dc \\'f3\\'ef\\'f5}", "Γειά σου\n"},
        {"{\\rtf1\\ansi\\ansicpg1253 \\'c1\\'e8\\'de\\'ed\\'e1}", "Αθήνα\n"},
        {"{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}", "café\n"},
        // A font's charset wins over the document's code page.
        {"{\\rtf1\\ansi\\ansicpg1252" + greekFonts + "\\f1 \\'e1\\f2 \\'e1\\f3 \\'e1\\f0 \\'e1}",
         "αбáá\n"},
        {"{\\rtf1" + greekFonts + "\\f0\\'e1\\f1\\'e1\\f2\\'e1}", "ααб\n"},
        // A double-byte character split over two escapes.
        {"{\\rtf1" + greekFonts + "\\f4 \\'82\\'a0}", "あ\n"},
        // The code page of an unknown font is the document's.
        {"{\\rtf1\\ansicpg1251 \\f9 \\'c0}", "А\n"},
        // Symbol fonts: the Symbol font's own characters; others kept apart.
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}}"
         "{\\pntext\\f1\\'b7\\tab}\\f0 x \\f1 abg\\'ae\\f2 \\'a7}",
         "•\tx αβγ→\xEF\x82\xA7\n"},
        // An unsupported \ansicpg is ignored.
        {"{\\rtf1\\ansicpg99999 \\'e1}", "α\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf;
}

TEST(RtfReader, UnicodeEscapesAndTheirFallbacks) {
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"{\\rtf1 \\u945?\\u946?}", "αβ\n"},         {"{\\rtf1\\uc0 \\u945\\u946 x}", "αβx\n"},
        {"{\\rtf1\\uc2 \\u945\\'e1\\'e1y}", "αy\n"}, // escapes count as one each
        {"{\\rtf1\\uc2 \\u945 ab\\'e1}", "αα\n"},    // text bytes likewise
        {"{\\rtf1 \\u8212\\emdash z}", "—z\n"},      // a control word counts as one
        {"{\\rtf1 \\u-3913?}", "\xEF\x82\xB7\n"},    // negative: above U+7FFF
        {"{\\rtf1 \\u-10179?\\u-8704?}", "😀\n"},     // surrogate pair
        {"{\\rtf1 \\u55357?x}", "\xEF\xBF\xBDx\n"},  // lone high surrogate
        {"{\\rtf1 {\\uc3 \\u945}abc}", "αabc\n"},    // a brace ends the fallback
        {"{\\rtf1 \\u99999999?}", "\xEF\xBF\xBD\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf;
}

TEST(RtfReader, CharacterAndParagraphFormatting) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1253\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}"
        "{\\f1\\fswiss\\fcharset161{\\*\\panose 020b0604020202020204}Arial;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Hidden}}"
        "\\pard\\qc\\li720\\ri360\\fi-240\\sb120\\sa60 Plain {\\b bold {\\i both}} "
        "\\ul under\\ul0  \\fs40\\cf2 big\\plain  reset\\par "
        "\\qr right\\pard  left again\\par "
        "{\\*\\generator Writer 1.0;}{\\pict\\wmetafile8 0a0b0c}\\qj\\f0 "
        "\\cf1 red\\cf5 none\\cf0  auto\\tab t\\line l\\~nb\\par}";
    RichTextDocument doc = readRtf(rtf);
    EXPECT_EQ(describe(doc), "P1 720,360,-240,120,60\n"
                             "  [Arial 24] Plain \n"
                             "  [Arial 24 b] bold \n"
                             "  [Arial 24 b i] both\n"
                             "  [Arial 24]  \n"
                             "  [Arial 24 u] under\n"
                             "  [Arial 24]  \n"
                             "  [Arial 40 #0.128.255] big\n"
                             "  [Arial 24]  reset\n"
                             "P0 0,0,0,0,0\n"
                             "  [Arial 24] right left again\n"
                             "P3 0,0,0,0,0\n"
                             // A metafile without a size: an empty box, its data no text.
                             "  [Arial 24 pict wmf 0x0] \xEF\xBF\xBC\n"
                             "  [Times New Roman 24 #255.0.0] red\n"
                             "  [Times New Roman 24] none auto\tt\nl\xC2\xA0nb\n");
}

TEST(RtfReader, UnderlineStrikeAndBaselineWords) {
    struct Case {
        const char* words;
        const char* style; // of the run "x", as describe() writes it
    };
    const Case cases[] = {
        {"\\ul", "[ 24 u]"},
        {"\\ul0", "[ 24]"},
        {"\\ulw", "[ 24 uw]"},
        {"\\uldb", "[ 24 ud]"},
        {"\\uld", "[ 24 u.]"},
        {"\\uldash", "[ 24 u-]"},
        {"\\ulldash", "[ 24 u-]"},
        {"\\ulth", "[ 24 ut]"},
        {"\\ulwave", "[ 24 uw]"},
        {"\\uldb\\ulnone", "[ 24]"},
        {"\\uld\\ul0", "[ 24]"},
        {"\\strike", "[ 24 strike]"},
        {"\\strike\\strike0", "[ 24]"},
        {"\\striked1", "[ 24 striked]"},
        {"\\striked1\\striked0", "[ 24]"},
        {"\\super", "[ 24 super]"},
        {"\\sub", "[ 24 sub]"},
        {"\\super\\sub", "[ 24 sub]"},
        {"\\super\\nosupersub", "[ 24]"},
        {"\\up", "[ 24 up6]"},
        {"\\up10", "[ 24 up10]"},
        {"\\dn4", "[ 24 up-4]"},
        {"\\up99999", "[ 24 up3276]"},
        {"\\dn-5", "[ 24]"},
        {"\\up6\\up0", "[ 24]"},
        {"\\ul\\strike\\super\\up6\\plain", "[ 24]"},
    };
    for (const Case& c : cases) {
        std::string d = describe(readRtf(std::string("{\\rtf1 ") + c.words + " x\\par}"));
        EXPECT_EQ(d, std::string("P0 0,0,0,0,0\n  ") + c.style + " x\n") << c.words;
    }
    // Underline and \\ulwave share a letter in describe(): tell them apart.
    EXPECT_EQ(readRtf("{\\rtf1\\ulwave x}").paragraphs[0].runs[0].style.underline, Underline::Wave);
    EXPECT_EQ(readRtf("{\\rtf1\\ulw x}").paragraphs[0].runs[0].style.underline, Underline::Word);
}

TEST(RtfReader, TabStopsAndTheDefaultStop) {
    struct Case {
        const char* words;
        const char* tabs; // as describe() writes them
    };
    const Case cases[] = {
        {"\\tx720\\tx1440", " tabL720 tabL1440"},
        {"\\tqr\\tx2880\\tqc\\tx1000\\tqdec\\tx4000", " tabC1000 tabR2880 tabD4000"},
        // The kind goes with the next stop only.
        {"\\tqr\\tx100\\tx200", " tabR100 tabL200"},
        // A bar tab is no stop and takes the kind with it.
        {"\\tqr\\tb500\\tx600", " tabL600"},
        {"\\tx500\\tqc\\tx500", " tabC500"},
        {"\\tx-100\\tx", ""},
        {"\\tx100\\pard\\tx300", " tabL300"},
        {"\\tx99999", " tabL31680"},
    };
    for (const Case& c : cases) {
        RichTextDocument doc = readRtf(std::string("{\\rtf1\\pard") + c.words + " x\\par}");
        EXPECT_EQ(describe(doc), std::string("P0 0,0,0,0,0") + c.tabs + "\n  [ 24] x\n") << c.words;
    }
    // Stops belong to the paragraph they end, and a group gives them back.
    RichTextDocument doc = readRtf("{\\rtf1\\pard\\tx100 a\\par{\\tx200 b\\par}c\\par}");
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[1].tabs.size(), 2u);
    EXPECT_EQ(doc.paragraphs[2].tabs, (std::vector<TabStop>{{100, TabKind::Left}}));
    // No more than 64 stops.
    std::string many = "{\\rtf1 ";
    for (int i = 1; i <= 200; ++i)
        many += "\\tx" + std::to_string(i * 10);
    EXPECT_EQ(readRtf(many + " x\\par}").paragraphs[0].tabs.size(), 64u);
    // The document's default stop: 720 twips unless \\deftab says otherwise.
    EXPECT_EQ(readRtf("{\\rtf1 x}").defaultTab, 720);
    EXPECT_EQ(readRtf("{\\rtf1\\deftab360 x}").defaultTab, 360);
    EXPECT_EQ(readRtf("{\\rtf1\\deftab0 x}").defaultTab, 720);
    EXPECT_EQ(readRtf("{\\rtf1\\deftab1 x}").defaultTab, 15);
}

TEST(RtfReader, FontNamesSplitOverGroupsOrEndedByTheirGroup) {
    RichTextDocument doc =
        readRtf("{\\rtf1{\\fonttbl{\\f0{\\*\\fname x}{Ari}al;}{\\f1 Times}\\f2 Courier}"
                "\\f0 a\\f1 b\\f2 c}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].style.face, "Arial");
    EXPECT_EQ(doc.paragraphs[0].runs[1].style.face, "Times");
    EXPECT_EQ(doc.paragraphs[0].runs[2].style.face, "Courier");
}

TEST(RtfReader, SymbolsDestinationsAndUnknownWords) {
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d\n"},
        {"{\\rtf1 a\\foo b\\barbaz12 c\\qux-3 d}", "abcd\n"},
        {"{\\rtf1 a{\\*\\unknowndest hidden {nested} text}b}", "ab\n"},
        {"{\\rtf1 a{\\header head}{\\footer foot}{\\footnote note}b}", "ab\n"},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}}", "shown\n"},
        {"{\\rtf1 a\\bin3 {}\\b\\par}", "ab\n"}, // binary data is not RTF
        {"{\\rtf1 a\\\nb\\\r\nc}", "a\nb\nc\n"}, // backslash-newline is \par
        {"{\\rtf1 one\r\ntwo}", "onetwo\n"},     // bare line ends are nothing
        {"{\\rtf1 x\\-y\\_z}", "xy\xE2\x80\x91z\n"},
        {"{\\rtf1 \\lquote q\\rquote  \\ldblquote d\\rdblquote \\endash\\bullet}",
         "\xE2\x80\x98q\xE2\x80\x99 \xE2\x80\x9C"
         "d\xE2\x80\x9D\xE2\x80\x93\xE2\x80\xA2\n"},
        {"{\\rtf1 a\\par\\par b\\par}", "a\n\nb\n"}, // empty paragraphs stay
        {"{\\rtf1 a{\\v hidden\\tab\\u945?}b\\v x\\v0 c}", "abc\n"},
        {"{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Times}a}", "a\n"},
        // Tables: a paragraph per row, cells apart by tabs, a cell's own
        // paragraphs on lines of their own.
        {"{\\rtf1\\trowd\\cellx1\\cellx2\\cellx3\\pard\\intbl a\\cell\\cell b\\par c\\cell\\row"
         "\\pard after\\par}",
         "a\t\tb c\nafter\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf;
}

TEST(RtfReader, FedInPiecesReadsAsWhole) {
    std::string rtf;
    ASSERT_TRUE(std::ifstream(kFixtures + "pandoc_greek.rtf").good());
    rtf = TempDir::read(kFixtures + "pandoc_greek.rtf");
    rtf.insert(rtf.size() - 2,
               "{\\f1\\fcharset161 x}\\'c1\\'e8\\u-3913?\\bin4 }{}\\b\\'e4\\fs-\\fs30 x");
    // The word processors' documents, with their pictures' data cut anywhere.
    for (const std::string& doc : {rtf, TempDir::read(kFixtures + "wordpad_greek.rtf"),
                                   TempDir::read(kFixtures + "word_greek.rtf")}) {
        const std::string whole = describe(readRtf(doc));
        std::mt19937 random(7);
        for (int round = 0; round < 30; ++round) {
            RtfReader reader;
            for (size_t pos = 0; pos < doc.size();) {
                size_t n = round == 0 ? 1 : std::uniform_int_distribution<size_t>(1, 40)(random);
                reader.feed(std::string_view(doc).substr(pos, n));
                pos += n;
            }
            ASSERT_EQ(describe(reader.finish()), whole) << "round " << round;
        }
    }
    // Plain text, too, however its line ends fall.
    const std::string plain = "\xc1\r\n\xe2\rthird\n\nlast";
    for (size_t cut = 0; cut <= plain.size(); ++cut) {
        RtfReader reader;
        reader.feed(plain.substr(0, cut));
        reader.feed(plain.substr(cut));
        EXPECT_EQ(reader.finish().plainText(), "Α\nβ\nthird\n\nlast\n") << cut;
        EXPECT_FALSE(reader.isRtf());
    }
}

TEST(RtfReader, DamagedInputIsReadAsFarAsItGoes) {
    struct Case {
        std::string rtf;
        std::string text;
        bool complete;
    };
    const Case cases[] = {
        {"{\\rtf1 {\\b open groups never closed\\par more", "open groups never closed\nmore\n",
         false},
        {"{\\rtf1 done}} after {the end}", "done\n", true},
        {"{\\rtf1 cut \\'e", "cut \n", false},
        {"{\\rtf1 bad \\'zz escape}", "bad zz escape\n", true},
        {"{\\rtf1 half \\'4x}", "half x\n", true},
        {"{\\rtf1 word at the end\\b", "word at the end\n", false},
        {"{\\rtf1 a\\bin999999999999 everything after is binary}", "a\n", false},
        {"{\\rtf1 a\\bin-5 b}", "ab\n", true},
        {"{\\rtf1\\fs99999999999999999999 huge\\li-99999999999 x}", "hugex\n", true},
        {"{\\rtf1 " + std::string(1000, 'w') + "x}", "\n", true},
        {"{\\rtf1 \\" + std::string(100, 'z') + " y}", "y\n", true},
    };
    for (const Case& c : cases) {
        RtfReader reader;
        reader.feed(c.rtf);
        std::string text = reader.finish().plainText();
        if (c.text == "\n")
            EXPECT_EQ(text, std::string(1000, 'w') + "x\n");
        else
            EXPECT_EQ(text, c.text) << c.rtf;
        EXPECT_TRUE(reader.isRtf());
        EXPECT_EQ(reader.isComplete(), c.complete) << c.rtf;
    }
}

TEST(RtfReader, HundredThousandDeepNestingIsBounded) {
    const size_t depth = 100000;
    std::string rtf = "{\\rtf1 start";
    rtf += std::string(depth, '{') + "\\b deep" + std::string(depth, '}');
    rtf += " end}";
    auto started = std::chrono::steady_clock::now();
    RtfReader reader;
    reader.feed(rtf);
    RichTextDocument doc = reader.finish();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // Text nested past the limit is dropped; the groups still balance.
    EXPECT_EQ(doc.plainText(), "start end\n");
    EXPECT_TRUE(reader.isComplete());
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    for (const TextRun& r : doc.paragraphs[0].runs)
        EXPECT_FALSE(r.style.bold);

    // Unclosed, the same depth ends without a crash.
    EXPECT_EQ(textOf("{\\rtf1 a" + std::string(depth, '{') + "b"), "a\n");
}

TEST(RtfReader, NotRtfIsPlainGreekText) {
    RtfReader reader;
    reader.feed("  \xc3\xe5\xe9\xdc\r\n{\\rt");
    RichTextDocument doc = reader.finish();
    EXPECT_FALSE(reader.isRtf());
    EXPECT_EQ(doc.plainText(), "  Γειά\n{\\rt\n");
    EXPECT_EQ(readRtf("").paragraphs.size(), 0u);
    EXPECT_EQ(textOf("{\\rt"), "{\\rt\n");
    EXPECT_EQ(textOf("\r\n {\\rtf1 x}"), "x\n"); // blanks before the signature are allowed
}

TEST(RtfReader, FilesAreStreamedAndFoundWithoutRegardToCase) {
    TempDir dir;
    dir.write(
        "Credits.IND",
        "{\\rtf1\\ansi\\ansicpg1253 \\'d3\\'f5\\'ed\\'f4\\'e5\\'eb\\'e5\\'f3\\'f4\\'DD\\'f2\\par}");
    EXPECT_FALSE(readRtfFile(dir / "missing.ind").has_value());
    EXPECT_FALSE(readRtfFile(dir.str()).has_value());
    EXPECT_FALSE(readRtfFile("/dev/zero").has_value());
    RtfReader reader;
    EXPECT_TRUE(streamFileInto(dir / "credits.ind", reader, 3));
    EXPECT_EQ(reader.finish().plainText(), "Συντελεστές\n");
}
