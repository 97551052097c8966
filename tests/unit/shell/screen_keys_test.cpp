// The keys every screen shares, through the frame on a headless desktop:
// Escape closes the topmost open panel before it goes back, Backspace goes
// back unless an edit field has the keys, a screen without a tool box stays,
// and the keys reach the screen on view, not a control of a covered one.

#include "frame_rig.h"
#include "platform/backend/keys.h"
#include "platform/ui/edit.h"
#include "shell/screen_panel.h"
#include "shell/tool_box.h"

#include <gtest/gtest.h>

using namespace framerig;
using platform::Rect;

namespace {

// A panel that closes by hiding, as the chooser panels close by going.
class TestPanel : public platform::Window, public CScreenPanel {
public:
    bool IsPanelOpen() const override { return isVisible(); }
    void ClosePanel() override { hide(); }
};

// A screen with a tool box (without its pictures, the rig has no disc), two
// panels and an edit field.
class PanelScreen : public LoggingScreen {
public:
    bool CreateContext(const CContextParam& param) override {
        return LoggingScreen::CreateContext(param) && toolBox.Create(*this) &&
               lower.create(*this, {10, 10, 100, 100}, platform::kStyleChild) &&
               upper.create(*this, {50, 50, 150, 150}, platform::kStyleChild) &&
               edit.createEdit(*this, 5, {200, 10, 300, 30});
    }
    CToolBox toolBox;
    TestPanel lower, upper;
    platform::Edit edit;
};

std::vector<std::string> stack(Rig& rig) {
    std::vector<std::string> out;
    for (CContextWindow* c : rig.frame->Contexts())
        out.push_back(c->ContextClass());
    return out;
}

class ScreenKeys : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContext<PanelScreen>("TestPanelScreen");
        ASSERT_TRUE(rig.open());
        ASSERT_TRUE(CContextWindow::SwitchTo("TestPanelScreen"));
        screen = dynamic_cast<PanelScreen*>(rig.current());
        ASSERT_NE(screen, nullptr);
    }
    Rig rig{{640, 480}};
    PanelScreen* screen = nullptr;
    const std::vector<std::string> both{"TestPage", "TestPanelScreen"};
    const std::vector<std::string> first{"TestPage"};
};

TEST_F(ScreenKeys, EscapeClosesTheTopmostPanelThenGoesBack) {
    screen->lower.show();
    screen->upper.show();
    rig.key(platform::kKeyEscape);
    EXPECT_FALSE(screen->upper.isVisible());
    EXPECT_TRUE(screen->lower.isVisible());
    rig.key(platform::kKeyEscape);
    EXPECT_FALSE(screen->lower.isVisible());
    EXPECT_EQ(stack(rig), both);
    rig.key(platform::kKeyEscape);
    EXPECT_EQ(stack(rig), first);
}

TEST_F(ScreenKeys, TheToolBoxStripIsAPanelAndF10OpensIt) {
    rig.key(platform::kKeyF10);
    EXPECT_TRUE(screen->toolBox.IsOpen());
    rig.key(platform::kKeyEscape);
    EXPECT_FALSE(screen->toolBox.IsOpen());
    EXPECT_EQ(stack(rig), both);
    rig.key(platform::kKeyMenu);
    EXPECT_TRUE(screen->toolBox.IsOpen());
}

TEST_F(ScreenKeys, BackspaceGoesBackButNotOutOfAnEditField) {
    // As a key the field leaves comes up to its screen.
    screen->edit.setFocus();
    EXPECT_EQ(screen->send({platform::kMsgKeyDown, uint64_t(platform::kKeyBackspace)}), 0);
    EXPECT_EQ(stack(rig), both);
    rig.ui.setFocus(nullptr);
    rig.key(platform::kKeyBackspace);
    EXPECT_EQ(stack(rig), first);
}

TEST_F(ScreenKeys, AScreenWithoutAToolBoxStays) {
    rig.key(platform::kKeyBackspace);
    EXPECT_EQ(stack(rig), first);
    rig.key(platform::kKeyEscape);
    rig.key(platform::kKeyBackspace);
    EXPECT_EQ(stack(rig), first) << "the bottom screen has no BACK";
}

TEST_F(ScreenKeys, KeysGoToTheScreenOnViewNotToACoveredOnesControl) {
    screen->edit.setFocus();
    ASSERT_TRUE(CContextWindow::SwitchTo("TestPanelScreen"));
    EXPECT_EQ(rig.ui.focus(), nullptr);
    rig.key(platform::kKeyEscape);
    EXPECT_EQ(stack(rig), both);
}

} // namespace
