// Keyboard links: Tab and Shift+Tab step through the links of a frameset's
// frames in document order, falling off either end so that the key can move
// on, and Enter follows the marked link as a click would.

#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/keys.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

const std::string kDir = std::string(RELIGION_FIXTURES) + "/html/";

class HtmlViewLinks : public ::testing::Test {
protected:
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window host;
    platform::OwnedWindow<HtmlView> view;
    std::vector<NavigationRequest> events;

    void SetUp() override {
        ASSERT_TRUE(host.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
        ASSERT_TRUE(view.create(host, {10, 10, 535, 300}, kStyleChild | kStyleVisible));
        view.setBeforeNavigate([this](const NavigationRequest& r) {
            events.push_back(r);
            return false;
        });
    }

    // A key through the router to the focused window, as the learner types it.
    void key(int k, uint32_t modifiers = 0) {
        backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, k, modifiers));
        backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyUp, k, modifiers));
        ui.runFor(0);
    }
};

TEST_F(HtmlViewLinks, TabStepsThroughEveryFrameInOrderAndOffTheEnds) {
    view.setKeyboardLinks(true);
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    // The letters frame's five links, the header's none, then the definitions'.
    const std::vector<std::string> order = {"alpha.html",   "beta.html",  "beta.html#end",
                                            "missing.html", "alpha.html", "beta.html"};
    view.setFocus();
    EXPECT_EQ(view.markedLink(), "");
    for (const std::string& href : order) {
        key(kKeyTab);
        EXPECT_EQ(view.markedLink(), href);
    }
    // Past the last link the mark goes and the key is not taken.
    EXPECT_EQ(view.send({kMsgKeyDown, uint64_t(kKeyTab)}), 0);
    EXPECT_EQ(view.markedLink(), "");
    // Shift+Tab comes in from the other end and goes back.
    key(kKeyTab, kModifierShift);
    EXPECT_EQ(view.markedLink(), "beta.html");
    key(kKeyTab, kModifierShift);
    EXPECT_EQ(view.markedLink(), "alpha.html");
    EXPECT_EQ(events.size(), 4u) << "stepping navigated";
}

TEST_F(HtmlViewLinks, EnterFollowsTheMarkedLinkIntoItsFrame) {
    view.setKeyboardLinks(true);
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    HtmlView* letters = view.findFrame("letters");
    HtmlView* definitions = view.findFrame("definitions");
    ASSERT_TRUE(letters && definitions);
    // Focus in a frame steps through the same links.
    letters->setFocus();
    EXPECT_EQ(letters->send({kMsgKeyDown, uint64_t(kKeyEnter)}), 0) << "nothing marked yet";
    key(kKeyTab);
    key(kKeyTab);
    events.clear();
    key(kKeyEnter);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].cause, NavigationCause::Link);
    EXPECT_EQ(events[0].frameName, "definitions");
    EXPECT_TRUE(definitions->location().ends_with("beta.html"));
    // The mark stays on the link in the frame that did not change.
    EXPECT_EQ(view.markedLink(), "beta.html");
}

TEST_F(HtmlViewLinks, ArrowsOfAFramesetScrollTheFrameThatCan) {
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    HtmlView* definitions = view.findFrame("definitions");
    ASSERT_NE(definitions, nullptr);
    definitions->navigate(kDir + "beta.html");
    view.setFocus();
    key(kKeyDown);
    EXPECT_GT(definitions->scrollPosition().y, 0);
    key(kKeyHome);
    EXPECT_EQ(definitions->scrollPosition().y, 0);
}

TEST_F(HtmlViewLinks, APaneWithoutKeyboardLinksLeavesTabAlone) {
    ASSERT_TRUE(view.navigate(kDir + "letters.html"));
    EXPECT_EQ(view.send({kMsgKeyDown, uint64_t(kKeyTab)}), 0);
    EXPECT_EQ(view.send({kMsgKeyDown, uint64_t(kKeyEnter)}), 0);
    EXPECT_EQ(view.markedLink(), "");
}

} // namespace
