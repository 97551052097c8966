// The rich text view: streamed in chunk by chunk, wrapped at its width,
// aligned, scrolled.

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/keys.h"
#include "platform/base/files.h"
#include "platform/gfx/png.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/rich_text_view.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

const std::string kRtf = std::string(RELIGION_FIXTURES) + "/rtf/pandoc_greek.rtf";

class RichTextViewTest : public ::testing::Test {
protected:
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window host;
    platform::OwnedWindow<RichTextView> view;

    void SetUp() override {
        ASSERT_TRUE(host.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
        ASSERT_TRUE(view.create(host, {20, 20, 320, 220}, kStyleChild | kStyleVisible));
    }

    void feed(const std::string& bytes, size_t chunk) {
        size_t at = 0;
        std::vector<size_t> asked;
        view.streamIn(
            [&](char* buffer, size_t size) {
                asked.push_back(size);
                size_t n = std::min(size, bytes.size() - at);
                std::copy_n(bytes.data() + at, n, buffer);
                at += n;
                return n;
            },
            chunk);
        EXPECT_EQ(at, bytes.size());
        EXPECT_EQ(asked.front(), chunk);
    }
};

TEST_F(RichTextViewTest, StreamedInChunksReadsAsAWhole) {
    std::optional<std::string> bytes = readFile(kRtf);
    ASSERT_TRUE(bytes);
    feed(*bytes, 7);
    EXPECT_EQ(view.document().plainText(), readRtf(*bytes).plainText());
    EXPECT_NE(view.document().plainText().find("Καλημέρα"), std::string::npos);
    EXPECT_TRUE(view.style() & kStyleBorder);
    EXPECT_TRUE(view.hasScrollBar(kScrollBarVertical));
}

TEST_F(RichTextViewTest, WrapsAlignsAndScrolls) {
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "\\'eb\\'dd\\'ee\\'e7" + std::to_string(i) + " "; // λέξη
    feed("{\\rtf1\\ansi\\ansicpg1253 {\\fonttbl{\\f0 Arial Greek;}}\\f0\\fs24 " + words +
             "\\par\\pard\\qc Centre\\par\\pard\\qr Right\\par "
             "Averyveryveryveryveryveryveryveryveryveryveryveryverylongword\\par}",
         64);
    const RichTextLayout& l = view.layout();
    int inner = view.clientRect().width() - 2;
    ASSERT_GT(l.lines.size(), 8u);
    for (const RichTextLine& line : l.lines)
        for (const RichTextPiece& p : line.pieces)
            EXPECT_LE(p.x + p.font->textWidth(p.text.substr(0, p.text.find_last_not_of(' ') + 1)),
                      inner)
                << p.text;
    // The centred and right-aligned lines.
    const RichTextLine* centre = nullptr;
    const RichTextLine* right = nullptr;
    for (const RichTextLine& line : l.lines)
        if (!line.pieces.empty()) {
            if (line.pieces[0].text == "Centre")
                centre = &line;
            if (line.pieces[0].text == "Right")
                right = &line;
        }
    ASSERT_TRUE(centre && right);
    int cw = centre->pieces[0].font->textWidth("Centre");
    EXPECT_NEAR(centre->pieces[0].x, (inner - cw) / 2, 1);
    EXPECT_EQ(right->pieces[0].x + right->pieces[0].font->textWidth("Right"), inner);

    // Taller than the view: the bar scrolls it, to the end at most.
    EXPECT_GT(l.height, view.clientRect().height());
    EXPECT_TRUE(view.isScrollBarEnabled(kScrollBarVertical));
    view.send({kMsgKeyDown, uint64_t(kKeyEnd), 0});
    EXPECT_EQ(view.scrollPosition(), l.height - (view.clientRect().height() - 2));
    view.send({kMsgVScroll, kScrollPageUp, 0});
    EXPECT_LT(view.scrollPosition(), l.height - (view.clientRect().height() - 2));

    // A resize lays it out again.
    int tall = l.height;
    view.move({20, 20, 620, 220});
    EXPECT_LT(view.layout().height, tall);

    ui.paintPending();
    if (const char* out = std::getenv("RELIGION_SCREENSHOTS"))
        writePng(ui.screen(), std::string(out) + "/rich_text_view.png");
}

} // namespace
