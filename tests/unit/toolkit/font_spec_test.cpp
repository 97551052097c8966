// Font specification strings from layout string items.

#include "toolkit/font_spec.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* spec;
    const char* face;
    int height;
    int weight;
    bool italic;
};

TEST(FontSpec, Grammar) {
    const int pt14 = platform::pointSizeToHeight(140);
    ASSERT_LT(pt14, 0);
    const Case cases[] = {
        {"\"Arial\"", "Arial", 0, 0, false}, // face only: default height
        {"\"Arial\" 12pixels", "Arial", -12, 0, false},
        {"\"Arial\" 12PIXELS", "Arial", -12, 0, false},
        {"\"Arial\" 12", "Arial", 0, 0, false}, // bare number: a point font of 0
        {"\"Arial\" 14pt bold italic", "Arial", pt14, 700, true},
        {"\"Arial\" BOLD Italic 14points", "Arial", pt14, 700, true},
        {"\"Arial\" 10pixels 14pt", "Arial", pt14, 0, false}, // the last size wins
        {"\"Arial\" 14pt 10pixels", "Arial", -10, 0, false},
        {"\"Arial\" heavy", "Arial", 0, 0, false},
        {"\"Arial\" bold italic 12pixels 20pixels", "Arial", -12, 700, true}, // three words only
        {"\"MS Sans Serif\"   bold", "MS Sans Serif", 0, 700, false},
        {"\"A very long face name that goes on and on\"", "A very long face name that goes", 0, 0,
         false},
        {"\"Arial\" 99999999999pixels", "Arial", 0, 0, false}, // no overflow: not a size
    };
    for (const auto& c : cases) {
        auto d = ParseFontSpec(c.spec);
        ASSERT_TRUE(d) << c.spec;
        EXPECT_EQ(d->face, c.face) << c.spec;
        EXPECT_EQ(d->height, c.height) << c.spec;
        EXPECT_EQ(d->weight, c.weight) << c.spec;
        EXPECT_EQ(d->italic, c.italic) << c.spec;
        EXPECT_FALSE(d->underline || d->strikeOut) << c.spec;
        EXPECT_EQ(d->charset, 0) << c.spec;
    }
}

TEST(FontSpec, RefusedTexts) {
    for (const char* spec : {"", "Arial 12pixels", "\"\" bold", "\"Arial", " \"Arial\""}) {
        EXPECT_FALSE(ParseFontSpec(spec)) << spec;
        platform::FontPtr font = platform::Font::systemFont();
        EXPECT_FALSE(CreateFontFromSpec(font, spec)) << spec;
        EXPECT_EQ(font, nullptr) << "the old font is dropped";
    }
    EXPECT_FALSE(ParseFontSpec("\"" + std::string(129, 'F') + "\""));
    EXPECT_TRUE(ParseFontSpec("\"" + std::string(128, 'F') + "\""));
}

TEST(FontSpec, MakesTheFont) {
    platform::FontPtr font;
    ASSERT_TRUE(CreateFontFromSpec(font, "\"Arial\" 20pixels bold"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->description().height, -20);
    EXPECT_EQ(font->description().weight, 700);
    EXPECT_GT(font->metrics().height, 15);
}

} // namespace
