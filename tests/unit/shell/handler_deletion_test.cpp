// Screens popped from inside their own handlers, and screens pushed with a
// parameter of the wrong type.

#include "frame_rig.h"

#include <gtest/gtest.h>

namespace framerig {
namespace {

// Goes back from inside its own handler, then reads itself.
class ClosingScreen : public LoggingScreen {
protected:
    void onLeftDown(platform::Point, uint32_t) override {
        CContextWindow::GoBack();
        events().push_back("after going back: " + ContextClass() + (exists() ? " shown" : ""));
    }
};

TEST(HandlerDeletion, ScreenPoppedByItsOwnHandlerIsFreedAfterTheHandler) {
    RegisterContext<ClosingScreen>("TestClosing");
    Rig rig({640, 480});
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(CContextWindow::SwitchTo("TestClosing"));
    events().clear();
    using K = platform::InputEvent::Kind;
    rig.backend.queueEvent(platform::InputEvent::pointer(K::MouseDown, {300, 200}));
    rig.backend.queueEvent(platform::InputEvent::pointer(K::MouseUp, {300, 200}));
    rig.ui.runFor(10);
    EXPECT_EQ(events(), (std::vector<std::string>{"destroy 1", "reactivate 0 of 1 current",
                                                  "after going back: TestClosing", "delete 1"}));
    EXPECT_EQ(rig.frame->Contexts().size(), 1u);
    CContextRegistry::Global().Unregister("TestClosing");
}

TEST(HandlerDeletion, ParameterOfAnotherTypeFailsThePushWithNothingPushed) {
    Rig rig({640, 480});
    ASSERT_TRUE(rig.open());
    CContextWindow* before = rig.current();
    EXPECT_FALSE(CContextWindow::SwitchTo("TestPage", std::string("a view")));
    EXPECT_FALSE(CContextWindow::SwitchTo("TestPage", 7L)) << "a long is not an int";
    EXPECT_EQ(rig.current(), before);
    EXPECT_EQ(rig.frame->Contexts().size(), 1u);
    EXPECT_EQ(events(), (std::vector<std::string>{"delete 1", "delete 2"})) << "never made";
    EXPECT_EQ(rig.messages.shown.size(), 2u);
    EXPECT_TRUE(CContextWindow::SwitchTo("TestPage", 7));
    EXPECT_EQ(rig.frame->Contexts().size(), 2u);
}

} // namespace
} // namespace framerig
