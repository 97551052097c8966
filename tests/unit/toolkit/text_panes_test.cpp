// The text panes over the headless backend: a rich-text file streamed into a
// rich text view, and the HTML pane that shows only the program's pages.

#include "platform/backend/headless/headless_backend.h"
#include "platform/gfx/png.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "toolkit/ms_dbrowser.h"
#include "toolkit/rich_text_file.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const std::string kFixtures = RELIGION_FIXTURES;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A screen that records the presses it is sent, with their parameters.
class Screen : public Window {
public:
    std::vector<Message> presses;
    ~Screen() override { destroy(); }
    using Window::handle;
    int64_t handle(const Message& m) override {
        if (m.id == kMsgLeftDown || m.id == kMsgLeftUp)
            presses.push_back(m);
        return Window::handle(m);
    }
};

class PaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
        screen.setBackground(rgb(255, 255, 255));
    }
    void click(Point p) {
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, p));
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, p));
        ui.runFor(0);
    }
    // Writes the screen to $RELIGION_SCREENSHOTS/name when that is set.
    void screenshot(const std::string& name) {
        ui.runFor(0);
        if (const char* dir = std::getenv("RELIGION_SCREENSHOTS")) {
            EXPECT_TRUE(writePng(backend.framebuffer(), std::string(dir) + "/" + name));
        }
    }
    Pixel shown(int x, int y) { return backend.framebuffer().pixel(x, y) & 0xFFFFFF; }

    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Screen screen;
};

TEST_F(PaneTest, RichTextFileStreamsIntoTheView) {
    platform::OwnedWindow<RichTextView> view;
    ASSERT_TRUE(
        view.create(screen, {20, 20, 420, 300}, kStyleChild | kStyleVisible | kStyleBorder));
    // Another case and a backslash, as content names come.
    ASSERT_TRUE(StreamInRtfFile(view, kStreamFormatRtf, kFixtures + "/rtf\\PANDOC_GREEK.RTF"));
    std::string text = view.document().plainText();
    EXPECT_NE(text.find("Θρησκείες του κόσμου"), std::string::npos) << text;
    screenshot("rich_text_pane.png");
    // Text is drawn in the view, and the screen beside it is untouched.
    bool inked = false;
    for (int x = 25; x < 400 && !inked; ++x)
        inked = shown(x, 32) != 0xFFFFFF || shown(x, 36) != 0xFFFFFF;
    EXPECT_TRUE(inked);
    EXPECT_EQ(shown(500, 100), 0xFFFFFFu);

    // Whatever cannot be streamed leaves the view as it was.
    for (const std::string& bad : {kFixtures + "/rtf/missing.rtf", kFixtures + "/rtf"}) {
        EXPECT_FALSE(StreamInRtfFile(view, kStreamFormatRtf, bad)) << bad;
        EXPECT_EQ(view.document().plainText(), text) << bad;
    }
    EXPECT_FALSE(StreamInRtfFile(view, 7, kFixtures + "/rtf/pandoc_greek.rtf"));
    EXPECT_EQ(view.document().plainText(), text);
}

class BrowserPaneTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        ASSERT_TRUE(pane.Create(screen, 40, 30, 400, 300));
    }
    // Clicks the middle of the first element matching `selector`.
    void clickOn(HtmlView& view, const std::string& selector) {
        ASSERT_NE(view.page(), nullptr);
        std::optional<Rect> r = view.page()->elementRect(selector);
        ASSERT_TRUE(r) << selector;
        click(view.clientToScreen(r->center() - view.scrollPosition()));
    }
    HtmlView& view() { return pane.GetBrowser(); }

    const std::string first = kFixtures + "/panes/first.html";
    const std::string second = kFixtures + "/panes/second.html";
    platform::OwnedWindow<CMSDbrowser> pane;
};

TEST_F(BrowserPaneTest, ProgramShowsEachPageAndTheLearnerFollowsNoLink) {
    EXPECT_EQ(screen.findChild(2112), &pane);
    EXPECT_EQ(pane.rect(), (Rect{40, 30, 440, 330}));
    EXPECT_EQ(view().screenRect(), pane.screenRect());

    ASSERT_TRUE(pane.Navigate(first));
    EXPECT_TRUE(endsWith(view().location(), "first.html"));
    ASSERT_TRUE(pane.Navigate(second));
    EXPECT_TRUE(endsWith(view().location(), "second.html"));
    ASSERT_TRUE(pane.Navigate(first));
    EXPECT_TRUE(endsWith(view().location(), "first.html"));
    screenshot("html_pane.png");
    EXPECT_EQ(shown(60, 300), 0xD8F0D8u); // the page's background
    EXPECT_EQ(shown(20, 20), 0xFFFFFFu);  // the screen around the pane

    HtmlPage* page = view().page();
    screen.presses.clear();
    clickOn(view(), "#next");
    EXPECT_TRUE(endsWith(view().location(), "first.html"));
    EXPECT_EQ(view().page(), page);
    EXPECT_EQ(shown(60, 300), 0xD8F0D8u);

    // The press and the release reached the screen, without a position.
    ASSERT_EQ(screen.presses.size(), 2u);
    EXPECT_EQ(screen.presses[0].id, uint32_t(kMsgLeftDown));
    EXPECT_EQ(screen.presses[1].id, uint32_t(kMsgLeftUp));
    for (const Message& m : screen.presses) {
        EXPECT_EQ(m.wParam, 0u);
        EXPECT_EQ(m.lParam, 0);
    }

    // The cancelled link spent nothing: the program's next page still shows.
    ASSERT_TRUE(pane.Navigate(second));
    EXPECT_TRUE(endsWith(view().location(), "second.html"));
    clickOn(view(), "#back");
    EXPECT_TRUE(endsWith(view().location(), "second.html"));
}

TEST_F(BrowserPaneTest, FramesOfTheProgramsPageLoadButTheirLinksDoNot) {
    ASSERT_TRUE(pane.Navigate(kFixtures + "/html/frames.html"));
    HtmlView* letters = view().findFrame("letters");
    HtmlView* definitions = view().findFrame("definitions");
    ASSERT_TRUE(letters && definitions);
    EXPECT_TRUE(endsWith(definitions->location(), "alpha.html"));
    clickOn(*letters, "a[href=\"beta.html\"]");
    EXPECT_TRUE(endsWith(definitions->location(), "alpha.html"));
    clickOn(*letters, "a[target=\"_top\"]");
    EXPECT_TRUE(view().isFrameset());
}

// A pane that lets links between a page's frames through, as a glossary needs.
class FramePane : public CMSDbrowser {
protected:
    bool AllowNavigation(const NavigationRequest& request) override {
        if (request.cause == NavigationCause::Link && !request.frameName.empty())
            return true;
        return CMSDbrowser::AllowNavigation(request);
    }
};

TEST_F(PaneTest, TheRuleCanBeRelaxedForLinksBetweenFrames) {
    platform::OwnedWindow<FramePane> pane;
    ASSERT_TRUE(pane.Create(screen, 5, 10, 525, 290));
    ASSERT_TRUE(pane.Navigate(kFixtures + "/html/frames.html"));
    HtmlView* letters = pane.GetBrowser().findFrame("letters");
    HtmlView* definitions = pane.GetBrowser().findFrame("definitions");
    ASSERT_TRUE(letters && definitions && letters->page());
    Point p =
        letters->clientToScreen(letters->page()->elementRect("a[href=\"beta.html\"]")->center());
    click(p);
    EXPECT_TRUE(endsWith(definitions->location(), "beta.html"));
    // Leaving the frameset is still the program's to do.
    click(letters->clientToScreen(letters->page()->elementRect("a[target=\"_top\"]")->center()));
    EXPECT_TRUE(pane.GetBrowser().isFrameset());
}

TEST_F(BrowserPaneTest, DestroyTakesBothWindowsAndAnIdCanBeChosen) {
    pane.Destroy();
    EXPECT_FALSE(view().exists());
    EXPECT_FALSE(pane.exists());
    EXPECT_EQ(screen.findChild(2112), nullptr);
    // The second side of a comparison uses its own identifier.
    ASSERT_TRUE(pane.Create(screen, 0, 0, 100, 100, 2021));
    EXPECT_EQ(screen.findChild(2021), &pane);
    EXPECT_TRUE(pane.Navigate(first));
    EXPECT_TRUE(endsWith(view().location(), "first.html"));
}

} // namespace
