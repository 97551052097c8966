// The HTML view in a window over the headless backend: frames, targeted
// links, cancelled navigation, the cannot-be-shown page, Greek pages,
// fragments and scrolling.

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/keys.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

const std::string kDir = std::string(RELIGION_FIXTURES) + "/html/";

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class HtmlViewTest : public ::testing::Test {
protected:
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window host;
    platform::OwnedWindow<HtmlView> view;
    std::vector<NavigationRequest> events;
    bool cancelAll = false;

    void SetUp() override {
        ASSERT_TRUE(host.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
        ASSERT_TRUE(view.create(host, {10, 10, 535, 300}, kStyleChild | kStyleVisible));
        view.setBeforeNavigate([this](const NavigationRequest& r) {
            events.push_back(r);
            return cancelAll;
        });
    }

    // Clicks the first element matching `selector` in `frame`.
    void clickOn(HtmlView& frame, const std::string& selector) {
        ASSERT_NE(frame.page(), nullptr);
        std::optional<Rect> r = frame.page()->elementRect(selector);
        ASSERT_TRUE(r) << selector;
        Point p = frame.clientToScreen(r->center() - frame.scrollPosition());
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, p));
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, p));
        ui.runFor(0);
    }
};

TEST_F(HtmlViewTest, FramesetLoadsEachFrameThroughTheEvent) {
    // Backslashes and another case, as the title builds the glossary's path.
    ASSERT_TRUE(view.navigate(std::string(RELIGION_FIXTURES) + "/html\\FRAMES.html"));
    ASSERT_TRUE(view.isFrameset());
    HtmlView* letters = view.findFrame("letters");
    HtmlView* header = view.findFrame("header");
    HtmlView* definitions = view.findFrame("definitions");
    ASSERT_TRUE(letters && header && definitions);
    EXPECT_TRUE(endsWith(letters->location(), "letters.html"));
    EXPECT_TRUE(endsWith(definitions->location(), "alpha.html"));
    // cols="120,*" then rows="40,*" inside the second column, with the
    // six-pixel bars a frameset draws when it says nothing of borders.
    EXPECT_EQ(letters->rect(), (Rect{0, 0, 120, 290}));
    EXPECT_EQ(header->screenRect(), (Rect{136, 10, 535, 50}));
    EXPECT_EQ(definitions->screenRect(), (Rect{136, 56, 535, 300}));

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].cause, NavigationCause::Program);
    EXPECT_EQ(events[1].cause, NavigationCause::Frame);
    EXPECT_EQ(events[1].frameName, "letters");
    EXPECT_EQ(events[3].frameName, "definitions");
    EXPECT_TRUE(endsWith(events[3].address, "alpha.html"));
}

TEST_F(HtmlViewTest, TargetedLinkLoadsIntoTheNamedFrame) {
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    HtmlView* letters = view.findFrame("letters");
    HtmlView* definitions = view.findFrame("definitions");
    ASSERT_TRUE(letters && definitions);
    events.clear();
    clickOn(*letters, "a[href=\"beta.html\"]");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].cause, NavigationCause::Link);
    EXPECT_EQ(events[0].frameName, "definitions");
    EXPECT_TRUE(endsWith(definitions->location(), "beta.html"));
    EXPECT_TRUE(endsWith(letters->location(), "letters.html"));
    EXPECT_EQ(view.findFrame("definitions"), definitions);

    // A fragment in another frame scrolls that frame to it.
    clickOn(*letters, "a[href=\"beta.html#end\"]");
    EXPECT_GT(definitions->scrollPosition().y, 0);

    // _top replaces the whole frameset.
    clickOn(*letters, "a[target=\"_top\"]");
    EXPECT_FALSE(view.isFrameset());
    EXPECT_TRUE(endsWith(view.location(), "alpha.html"));
}

TEST_F(HtmlViewTest, CancelledNavigationLeavesThePageAsItWas) {
    ASSERT_TRUE(view.navigate(kDir + "alpha.html"));
    HtmlPage* page = view.page();
    std::string location = view.location();
    cancelAll = true;
    EXPECT_FALSE(view.navigate(kDir + "beta.html"));
    EXPECT_EQ(view.page(), page);
    EXPECT_EQ(view.location(), location);
    // A link the learner follows is cancelled the same way.
    size_t before = events.size();
    clickOn(view, "a[href=\"beta.html\"]");
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().cause, NavigationCause::Link);
    EXPECT_TRUE(endsWith(events.back().address, "beta.html"));
    EXPECT_EQ(view.page(), page);
    EXPECT_EQ(view.location(), location);
    // Frame loads the owner cancels leave those frames empty, the set in place.
    cancelAll = false;
    view.setBeforeNavigate(
        [](const NavigationRequest& r) { return r.cause == NavigationCause::Frame; });
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    ASSERT_NE(view.findFrame("definitions"), nullptr);
    EXPECT_EQ(view.findFrame("definitions")->page(), nullptr);
    EXPECT_TRUE(view.findFrame("definitions")->location().empty());
}

TEST_F(HtmlViewTest, MissingPageShowsThePageThatSaysSo) {
    ASSERT_TRUE(view.navigate(kDir + "no-such-page.html"));
    EXPECT_TRUE(view.showsError());
    EXPECT_TRUE(view.failed());
    ASSERT_NE(view.page(), nullptr);
    std::string text = view.page()->text();
    // In the untranslated texts: no catalogue is bound in this test.
    EXPECT_NE(text.find("This page cannot be shown"), std::string::npos) << text;
    EXPECT_NE(text.find("The page was not found."), std::string::npos) << text;
    // Where the file was looked for is no business of the reader's.
    EXPECT_EQ(text.find("no-such-page"), std::string::npos) << text;
    EXPECT_EQ(text.find(kDir), std::string::npos) << text;

    // In a frame, the frame alone shows it.
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    clickOn(*view.findFrame("letters"), "a[href=\"missing.html\"]");
    EXPECT_TRUE(view.findFrame("definitions")->showsError());
    EXPECT_FALSE(view.findFrame("letters")->showsError());
}

// An owner that asks for it gets an empty page for its own navigations, and
// for its frames; a link the reader follows still says what went wrong.
TEST_F(HtmlViewTest, EmptyFailureDisplayLeavesThePaneBlank) {
    view.setFailureDisplay(FailureDisplay::Empty);
    ASSERT_TRUE(view.navigate(kDir + "alpha.html"));
    ASSERT_TRUE(view.navigate(kDir + "no-such-page.html"));
    EXPECT_FALSE(view.showsError());
    EXPECT_TRUE(view.failed());
    EXPECT_EQ(view.page() ? view.page()->text() : std::string(), "");
    ui.paintPending();
    EXPECT_EQ(ui.screen().pixel(12, 12), makePixel(255, 255, 255)); // not alpha's colour
    // The same address again is tried again, not taken for the page on view.
    ASSERT_TRUE(view.navigate(kDir + "alpha.html"));
    EXPECT_FALSE(view.failed());

    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    clickOn(*view.findFrame("letters"), "a[href=\"missing.html\"]");
    EXPECT_TRUE(view.findFrame("definitions")->showsError());
}

TEST_F(HtmlViewTest, GreekPagesReadInTheirCodePage) {
    ASSERT_TRUE(view.navigate(kDir + "alpha.html")); // Windows-1253, nothing declared
    EXPECT_NE(view.page()->text().find("Άγιο Πνεύμα"), std::string::npos);
    ASSERT_TRUE(view.navigate("file://" + kDir + "utf8.html")); // declares UTF-8
    EXPECT_NE(view.page()->text().find("Καλημέρα"), std::string::npos);
}

// A page packed by compress.exe (literals only: each flag byte 0xFF announces
// eight plain bytes) shows as the page it holds; a damaged one says so.
TEST_F(HtmlViewTest, PackedPagesShowExpanded) {
    const std::string page = "<html><body><p>Packed page</p></body></html>";
    auto packed = [](const std::string& data, uint32_t stated) {
        std::string out("SZDD\x88\xF0\x27\x33"
                        "A",
                        9);
        out += '\0';
        for (int i = 0; i < 4; ++i)
            out += char((stated >> (8 * i)) & 0xFF);
        for (size_t i = 0; i < data.size(); i += 8)
            out += '\xFF' + data.substr(i, 8);
        return out;
    };
    testsupport::TempDir dir;
    std::string good = dir.write("packed.html", packed(page, uint32_t(page.size())));
    std::string damaged = dir.write("damaged.html", packed(page, uint32_t(page.size() + 5)));
    ASSERT_TRUE(view.navigate(good));
    EXPECT_FALSE(view.showsError());
    EXPECT_NE(view.page()->text().find("Packed page"), std::string::npos) << view.page()->text();
    ASSERT_TRUE(view.navigate(damaged));
    EXPECT_TRUE(view.showsError());
}

TEST_F(HtmlViewTest, DrawsTheBodyColourAndTheText) {
    ASSERT_TRUE(view.navigate(kDir + "alpha.html"));
    ui.paintPending();
    // <body bgcolor="#e0f0ff">, in the view's top-left corner.
    EXPECT_EQ(ui.screen().pixel(12, 12), makePixel(0xE0, 0xF0, 0xFF));
    // The heading's glyphs are dark on it.
    std::optional<Rect> h = view.page()->elementRect("h2");
    ASSERT_TRUE(h);
    int dark = 0;
    for (int y = h->top; y < h->bottom; ++y)
        for (int x = h->left; x < h->right; ++x)
            dark += ui.screen().pixel(x + 10, y + 10) == makePixel(0, 0, 0);
    EXPECT_GT(dark, 50);
}

TEST_F(HtmlViewTest, APageShownAgainLooksAsItDidTheFirstTime) {
    auto shot = [&] {
        ui.paintPending();
        Surface copy = ui.screen();
        return std::vector<Pixel>(copy.data(), copy.data() + size_t(copy.width()) * copy.height());
    };
    ASSERT_TRUE(view.navigate(kDir + "alpha.html"));
    const std::vector<Pixel> first = shot();
    // The pointer over the link, then another page: the page goes back to the
    // pool with its link lit.
    std::optional<Rect> link = view.page()->elementRect("a");
    ASSERT_TRUE(link);
    backend.queueEvent(
        InputEvent::pointer(InputEvent::Kind::MouseMove, view.clientToScreen(link->center())));
    ui.runFor(0);
    const size_t pooled = HtmlPagePool::shared().size();
    ASSERT_TRUE(view.navigate(kDir + "beta.html"));
    EXPECT_EQ(HtmlPagePool::shared().size(), pooled + 1);
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseMove, {600, 400}));
    ui.runFor(0);
    // A narrower view takes that page, lays it out at its width and gives it back.
    {
        platform::OwnedWindow<HtmlView> narrow;
        ASSERT_TRUE(narrow.create(host, {545, 10, 640, 300}, kStyleChild));
        ASSERT_TRUE(narrow.navigate(kDir + "alpha.html"));
        EXPECT_EQ(HtmlPagePool::shared().size(), pooled);
    }
    ASSERT_TRUE(view.navigate(kDir + "alpha.html"));
    EXPECT_EQ(HtmlPagePool::shared().size(), pooled + 1) << "beta given back, alpha taken";
    EXPECT_EQ(shot(), first);

    // The file changed on disc: the view shows what it holds now.
    testsupport::TempDir dir;
    const std::string page = dir.write("p.html", "<body bgcolor=\"#ff0000\">one</body>");
    ASSERT_TRUE(view.navigate(page));
    ASSERT_TRUE(view.navigate(kDir + "beta.html"));
    dir.write("p.html", "<body bgcolor=\"#00ff00\">two</body>");
    ASSERT_TRUE(view.navigate(page));
    ui.paintPending();
    EXPECT_EQ(ui.screen().pixel(12, 12), makePixel(0, 0xFF, 0));
    EXPECT_NE(view.page()->text().find("two"), std::string::npos);
}

TEST_F(HtmlViewTest, ScrollsByKeysWheelAndFragmentAndRelaysOutOnResize) {
    ASSERT_TRUE(view.navigate(kDir + "beta.html#end"));
    ASSERT_TRUE(view.hasScrollBar(kScrollBarVertical));
    int bottom = view.scrollPosition().y;
    EXPECT_GT(bottom, 0);
    view.send({kMsgKeyDown, uint64_t(kKeyHome), 0});
    EXPECT_EQ(view.scrollPosition().y, 0);
    view.send({kMsgKeyDown, uint64_t(kKeyPageDown), 0});
    EXPECT_EQ(view.scrollPosition().y, view.clientRect().height() - 20);
    view.send({kMsgMouseWheel, makeParam(0, uint16_t(int16_t(120))), 0});
    EXPECT_EQ(view.scrollPosition().y, view.clientRect().height() - 80);
    int tall = view.page()->height();
    view.move({10, 10, 210, 300});
    EXPECT_GT(view.page()->height(), tall); // narrower, so longer
    view.send({kMsgKeyDown, uint64_t(kKeyEnd), 0});
    EXPECT_EQ(view.scrollPosition().y, view.page()->height() - view.clientRect().height());
}

TEST_F(HtmlViewTest, RefreshAndHostilePagesGoThroughTheSamePaths) {
    testsupport::TempDir dir;
    std::string next = dir.write("next.html", "<p>next</p>");
    std::string first = dir.write(
        "first.html", "<meta http-equiv=refresh content=\"1; url=next.html\"><p>first</p>");
    ASSERT_TRUE(view.navigate(first));
    ui.runFor(500);
    EXPECT_EQ(view.location(), first);
    ui.runFor(600);
    EXPECT_EQ(view.location(), next);
    EXPECT_EQ(events.back().cause, NavigationCause::Refresh);
    // The same page again is read again.
    dir.write("next.html", "<p>changed</p>");
    ASSERT_TRUE(view.navigate(next));
    EXPECT_NE(view.page()->text().find("changed"), std::string::npos);

    // A frameset that holds itself stops at a bounded depth.
    std::string self = dir.write(
        "self.html", "<frameset cols=*,*><frame src=self.html><frame src=self.html></frameset>");
    ASSERT_TRUE(view.navigate(self));
    EXPECT_TRUE(view.isFrameset());
    EXPECT_LT(events.size(), 400u);

    // Nesting too deep to lay out is shown as deep as it can be, and a
    // picture that claims 60,000 x 60,000.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<div>";
    ASSERT_TRUE(view.navigate(dir.write("deep.html", deep + "end")));
    EXPECT_FALSE(view.showsError());
    EXPECT_NE(view.page()->text().find("end"), std::string::npos);
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xEA\x60\0\0\xEA\x60\x08\x06\0\0\0", 29);
    dir.write("huge.png", png + std::string(64, '\0'));
    ASSERT_TRUE(view.navigate(dir.write("huge.html", "<p>a<img src=huge.png>b</p>")));
    ui.paintPending();
    EXPECT_FALSE(view.showsError());
    EXPECT_LT(view.page()->height(), 100); // the picture has no size
}

} // namespace
