#include "platform/gfx/device_context.h"
#include "platform/gfx/text_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    FontPtr font = Font::create({.face = "Arial", .height = -16});
    int lineHeight() const { return font->metrics().height; }
    std::vector<std::string> texts(const TextLayout& l) {
        std::vector<std::string> v;
        for (const auto& line : l.lines)
            v.push_back(line.text);
        return v;
    }
};

TEST_F(TextLayoutTest, WordBreakWrapsAtBlanks) {
    const std::string text = "Οι θρησκείες του κόσμου";
    int w = font->textWidth("Οι θρησκείες ");
    TextLayout l = layoutText(*font, text, {0, 0, w, 100}, kTextWordBreak);
    ASSERT_EQ(texts(l), (std::vector<std::string>{"Οι θρησκείες", "του κόσμου"}));
    EXPECT_EQ(l.height, 2 * lineHeight());
    for (const auto& line : l.lines)
        EXPECT_LE(line.width, w);
    EXPECT_EQ(l.lines[1].y, lineHeight());
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineBreaksWhereItMust) {
    const std::string word = "Αααααααααααααααααααα";
    int w = font->textWidth("Αααααα");
    TextLayout l = layoutText(*font, "α " + word, {0, 0, w, 500}, kTextWordBreak);
    ASSERT_GE(l.lines.size(), 4u);
    EXPECT_EQ(l.lines[0].text, "α");
    std::string joined;
    for (size_t i = 1; i < l.lines.size(); ++i) {
        EXPECT_LE(l.lines[i].width, w);
        EXPECT_FALSE(l.lines[i].text.empty());
        joined += l.lines[i].text;
    }
    EXPECT_EQ(joined, word) << "nothing lost at the breaks";
    // Narrower than one character: one character a line, still terminating.
    TextLayout tiny = layoutText(*font, "αβγ", {0, 0, 1, 100}, kTextWordBreak);
    EXPECT_EQ(texts(tiny), (std::vector<std::string>{"α", "β", "γ"}));
}

TEST_F(TextLayoutTest, AlignmentAndVerticalCentring) {
    Rect r{10, 20, 210, 80};
    int w = font->textWidth("Κείμενο");
    TextLayout c = layoutText(*font, "Κείμενο", r, kTextCenter | kTextSingleLine | kTextVCenter);
    ASSERT_EQ(c.lines.size(), 1u);
    EXPECT_EQ(c.lines[0].x, 10 + (200 - w) / 2);
    EXPECT_EQ(c.lines[0].y, 20 + (60 - lineHeight()) / 2);
    TextLayout right = layoutText(*font, "Κείμενο", r, kTextRight);
    EXPECT_EQ(right.lines[0].x, 210 - w);
    EXPECT_EQ(right.lines[0].y, 20);
    TextLayout bottom = layoutText(*font, "Κείμενο", r, kTextSingleLine | kTextBottom);
    EXPECT_EQ(bottom.lines[0].y, 80 - lineHeight());
}

TEST_F(TextLayoutTest, LineBreaksAndSingleLine) {
    EXPECT_EQ(texts(layoutText(*font, "α\r\nβ\nγ", {0, 0, 500, 500}, 0)),
              (std::vector<std::string>{"α", "β", "γ"}));
    EXPECT_EQ(texts(layoutText(*font, "α\r\nβ", {0, 0, 500, 500}, kTextSingleLine)),
              (std::vector<std::string>{"αβ"}));
    // Single line never wraps, even with word break.
    EXPECT_EQ(
        layoutText(*font, "α β γ δ", {0, 0, 5, 500}, kTextSingleLine | kTextWordBreak).lines.size(),
        1u);
}

TEST_F(TextLayoutTest, Prefixes) {
    TextLayout l = layoutText(*font, "&Αρχείο && Έξοδος", {0, 0, 500, 50}, 0);
    EXPECT_EQ(l.lines[0].text, "Αρχείο & Έξοδος");
    EXPECT_EQ(l.lines[0].underlineIndex, 0);
    TextLayout raw = layoutText(*font, "&Α", {0, 0, 500, 50}, kTextNoPrefix);
    EXPECT_EQ(raw.lines[0].text, "&Α");
    EXPECT_EQ(raw.lines[0].underlineIndex, -1);
}

TEST_F(TextLayoutTest, CalcRectMeasuresWithoutDrawing) {
    Surface s(300, 200);
    s.fill(0x00FF00);
    DeviceContext dc(s);
    dc.selectFont(font);
    const std::string text = "Οι θρησκείες του κόσμου σε σύγκριση";
    Rect r{5, 5, 105, 6};
    int h = dc.drawText(text, r, kTextWordBreak | kTextCenter | kTextCalcRect);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 5);
    EXPECT_LE(r.width(), 100);
    EXPECT_GT(r.width(), 50);
    EXPECT_EQ(r.height(), h);
    EXPECT_EQ(h % lineHeight(), 0);
    EXPECT_GE(h, 3 * lineHeight());
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(s.pixel(x, y), 0x00FF00u) << "calculating drew at " << x << "," << y;
}

TEST_F(TextLayoutTest, DrawTextClipsToTheRectangleUnlessNoClip) {
    auto inkOutside = [&](unsigned flags) {
        Surface s(200, 60);
        DeviceContext dc(s);
        dc.selectFont(font);
        dc.setTextColor(rgb(255, 255, 255));
        dc.setBkMode(BackgroundMode::Transparent);
        Rect r{10, 10, 40, 30};
        dc.drawText("Θρησκείες του κόσμου", r, flags | kTextSingleLine);
        int n = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                n += !r.contains({x, y}) && s.pixel(x, y) != 0;
        return n;
    };
    EXPECT_EQ(inkOutside(0), 0);
    EXPECT_GT(inkOutside(kTextNoClip), 0);
}

} // namespace
} // namespace platform
