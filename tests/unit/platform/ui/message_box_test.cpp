// Message boxes and the automation that drives them.

#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/message_box.h"
#include "platform/ui/owned_window.h"
#include "ui_fixture.h"

namespace uitest {

class Boxes : public UiTest {
protected:
    Probe frame{"frame", log};
    Automation automation{ui};
    void SetUp() override {
        ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        ui.setMainWindow(&frame);
        backend.setAutomationHost(&automation);
    }
    int show(MessageBoxButtons b, std::string text = "Δεν είναι δυνατή η εξαγωγή.") {
        return messageBox(ui, nullptr, text, "Θρησκείες", b);
    }
    void key(int k) {
        event(InputEvent::keyEvent(InputEvent::Kind::KeyDown, k));
        event(InputEvent::keyEvent(InputEvent::Kind::KeyUp, k));
    }
};

TEST_F(Boxes, EnterChoosesTheFirstButtonAndEscapeTheAnswerThatChangesNothing) {
    struct Case {
        MessageBoxButtons buttons;
        int key;
        int result;
    } cases[] = {
        {MessageBoxButtons::Ok, 0x0D, kResultOk},
        {MessageBoxButtons::Ok, 0x1B, kResultOk},
        {MessageBoxButtons::YesNo, 0x0D, kResultYes},
        {MessageBoxButtons::YesNo, 0x1B, kResultNo},
        {MessageBoxButtons::OkCancel, 0x1B, kResultCancel},
    };
    for (const Case& c : cases) {
        backend.queueCall([&] { EXPECT_FALSE(frame.isEnabled()) << "the owner waits"; });
        key('X'); // other keys do nothing
        key(c.key);
        EXPECT_EQ(show(c.buttons), c.result) << c.key;
        EXPECT_TRUE(frame.isEnabled());
    }
    EXPECT_EQ(log.joined().find("frame.key"), std::string::npos) << "no key leaked to the frame";
}

TEST_F(Boxes, ButtonsArePressedByCaptionAndTheStateNamesTheModal) {
    std::string state;
    backend.queueCall([&] { state = automation.stateJson(); });
    ScriptCommand press;
    press.kind = ScriptCommand::Kind::Press;
    press.text = "No";
    backend.queueCommand(press);
    EXPECT_EQ(show(MessageBoxButtons::YesNo, "Το αρχείο υπάρχει.\nΝα αντικατασταθεί;"), kResultNo);
    // The process's figures come last and change from run to run.
    auto withoutProcess = [](const std::string& line) {
        size_t at = line.find(",\"process\":{\"resident_kib\":");
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? line : line.substr(0, at) + "}";
    };
    EXPECT_EQ(withoutProcess(state),
              "{\"t\":0,\"stack\":[],\"modal\":{\"kind\":\"message\",\"title\":\"Θρησκείες\","
              "\"text\":\"Το αρχείο υπάρχει.\\nΝα αντικατασταθεί;\"}}");
    EXPECT_EQ(withoutProcess(automation.stateJson()), "{\"t\":0,\"stack\":[],\"modal\":null}");
}

TEST_F(Boxes, TheControlsOnViewAreTheModalsOwnAndTheTitles) {
    platform::OwnedWindow<Button> behind;
    ASSERT_TRUE(behind.createButton(frame, 1, "Behind", {10, 10, 90, 40}));
    std::vector<AutomationControl> withBox, without;
    automation.hooks().controls = [](std::vector<AutomationControl>& out) {
        out.push_back({"LAYOUT", {1, 2, 3, 4}});
    };
    backend.queueCall([&] { withBox = automation.controls(); });
    key(0x0D);
    show(MessageBoxButtons::YesNo);
    without = automation.controls();

    // While the box is up only its buttons take clicks, each where it is on screen.
    ASSERT_EQ(withBox.size(), 3u);
    EXPECT_EQ(withBox[0].name, "Yes");
    EXPECT_EQ(withBox[1].name, "No");
    EXPECT_EQ(withBox[2].name, "LAYOUT");
    EXPECT_TRUE(Rect({0, 0, 640, 480}).contains(withBox[1].rect.center()));
    EXPECT_GT(withBox[1].rect.left, withBox[0].rect.left);
    ASSERT_EQ(without.size(), 2u);
    EXPECT_EQ(without[0].name, "Behind");
    EXPECT_EQ(without[0].rect, (Rect{10, 10, 90, 40}));
    behind.enable(false);
    EXPECT_EQ(automation.controls().size(), 1u) << "a disabled button takes no clicks";
}

TEST_F(Boxes, BoxIsCentredAndGrowsWithItsText) {
    Rect one, three;
    backend.queueCall([&] { one = ui.activeModal()->rect(); });
    key(0x0D);
    show(MessageBoxButtons::Ok, "μία γραμμή");
    backend.queueCall([&] { three = ui.activeModal()->rect(); });
    key(0x0D);
    show(MessageBoxButtons::Ok, "πρώτη\nδεύτερη\nτρίτη");
    EXPECT_GT(three.height(), one.height());
    for (Rect r : {one, three}) {
        EXPECT_LE(std::abs((r.left + r.right) - 640), 1);
        EXPECT_LE(std::abs((r.top + r.bottom) - 480), 1);
    }
}

TEST_F(Boxes, ClosingTheProgramEndsAnOpenBox) {
    event(InputEvent::of(InputEvent::Kind::Close));
    EXPECT_EQ(show(MessageBoxButtons::YesNo), kResultNo);
}

TEST_F(UiTest, ScriptThatFailsStopsAtItsLineWithExitStatusOne) {
    Probe frame{"frame", log};
    ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ui.setMainWindow(&frame);
    Automation automation(ui, {.fillState = {},
                               .locate = {},
                               .screenClass = [] { return std::string("CMainMenu"); },
                               .quit = {},
                               .controls = {},
                               .home = {},
                               .focusName = {},
                               .check = {}});
    backend.setAutomationHost(&automation);
    std::vector<std::string> errors;
    backend.setErrorSink([&](const std::string& s) { errors.push_back(s); });
    std::string error;
    ASSERT_TRUE(backend.loadScript("expect-screen CMainMenu\n"
                                   "wait 100\n"
                                   "\n"
                                   "expect-screen CIndexContext\n"
                                   "click 5 5\n",
                                   "run.script", error));
    ui.run();
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "run.script:4: expect-screen CIndexContext: the screen on view is CMainMenu"}));
    EXPECT_EQ(backend.exitStatus(), 1);
    EXPECT_EQ(log.joined(), "frame.destroy") << "no step after the failure ran";
    EXPECT_EQ(ui.nowMs(), 100);
}

} // namespace uitest
