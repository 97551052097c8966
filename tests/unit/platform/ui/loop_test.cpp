// Send and post, the main loop, modal loops and closing.

#include "platform/ui/owned_window.h"
#include "ui_fixture.h"

namespace uitest {

using K = InputEvent::Kind;

TEST_F(UiTest, PostedCommandsArriveInOrderAfterTheCurrentHandlerReturns) {
    Probe top{"top", log}, button{"button", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(button.create(top, {0, 0, 50, 50}, kStyleVisible, 1025));
    button.leftDown = [&](Point) {
        top.postCommand(1124, 3);
        top.postCommand(1125, 7);
        log.add("sent");
        top.send({kMsgCommand, makeParam(1026, 0), 0, &button});
        log.add("handler-end");
    };
    event(InputEvent::pointer(K::MouseDown, {5, 5}));
    run();
    EXPECT_EQ(log.joined(), "button.down@5,5 sent top.command1026=0 handler-end "
                            "top.command1124=3 top.command1125=7");
}

TEST_F(UiTest, MessagesToDestroyedWindowsAreDroppedAndUserMessagesTakeTheGenericPath) {
    class Numbers : public Window {
    public:
        std::vector<uint32_t> got;

    protected:
        int64_t onMessage(const Message& m) override {
            got.push_back(m.id);
            return int64_t(m.wParam) * 2;
        }
    };
    OwnedWindow<Numbers> n;
    Probe gone{"gone", log};
    ASSERT_TRUE(n.createTopLevel(ui, {0, 0, 1, 1}, 0));
    ASSERT_TRUE(gone.createTopLevel(ui, {0, 0, 1, 1}, 0));
    EXPECT_EQ(n.send({kMsgUser + 200, 21}), 42);
    gone.postCommand(1, 1);
    gone.destroy();
    n.post({kMsgUser + 1});
    run();
    EXPECT_EQ(n.got, (std::vector<uint32_t>{kMsgUser + 200, kMsgUser + 1}));
    EXPECT_EQ(log.joined(), "gone.destroy");
    EXPECT_EQ(gone.send({kMsgUser}), 0);
}

TEST_F(UiTest, ModalLoopNestedInAModalLoop) {
    Probe frame{"frame", log}, outer{"outer", log}, inner{"inner", log};
    ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ui.setMainWindow(&frame);
    ASSERT_TRUE(outer.createTopLevel(ui, {100, 100, 300, 300}, 0, "outer", 0, &frame));
    ASSERT_TRUE(inner.createTopLevel(ui, {150, 150, 250, 250}, 0, "inner", 0, &outer));
    std::vector<std::string> seen;
    int innerResult = 0;
    outer.leftDown = [&](Point) {
        seen.push_back(std::string("frame ") + (frame.isEnabled() ? "on" : "off"));
        innerResult = ui.runModal(inner);
        seen.push_back("inner=" + std::to_string(innerResult) + " outer " +
                       (outer.isEnabled() ? "on" : "off"));
    };
    inner.leftDown = [&](Point) {
        seen.push_back(std::string("outer ") + (outer.isEnabled() ? "on" : "off"));
        ui.endModal(inner, kResultYes);
    };
    click({110, 110}); // opens inner from outer's handler; the up finds outer disabled
    click({200, 200}); // ends inner; the up reaches outer, enabled again
    click({120, 120}); // opens inner once more
    backend.queueCall([&] { ui.endModal(inner, kResultNo); });
    backend.queueCall([&] { ui.endModal(outer, kResultOk); });
    int outerResult = ui.runModal(outer);
    EXPECT_EQ(outerResult, kResultOk);
    EXPECT_EQ(innerResult, kResultNo);
    EXPECT_EQ(seen, (std::vector<std::string>{"frame off", "outer off", "inner=6 outer on",
                                              "frame off", "inner=7 outer on"}));
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(ui.inModalLoop());
}

TEST_F(UiTest, ModalDialogKeysComeBeforeTheFocusedWindow) {
    Probe frame{"frame", log}, dialog{"dialog", log}, field{"field", log};
    ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(dialog.createTopLevel(ui, {100, 100, 300, 300}, 0, "d", 0, &frame));
    ASSERT_TRUE(field.create(dialog, {0, 0, 50, 20}, kStyleVisible));
    dialog.dialogKey = [&](int key) {
        if (key != 0x0D && key != 0x1B)
            return false;
        ui.endModal(dialog, key == 0x0D ? kResultOk : kResultCancel);
        return true;
    };
    backend.queueCall([&] { field.setFocus(); });
    backend.queueCommand([] {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::Type;
        c.text = "ab";
        return c;
    }());
    event(InputEvent::keyEvent(K::KeyDown, 0x1B));
    event(InputEvent::character(0x1B)); // taken with its key
    EXPECT_EQ(ui.runModal(dialog), kResultCancel);
    EXPECT_EQ(
        log.joined(),
        "dialog.focus dialog.blur field.focus field.char97 field.char98 field.blur frame.focus");
}

TEST_F(UiTest, CloseEndsModalLoopsThenClosesTheMainWindow) {
    Probe frame{"frame", log}, dialog{"dialog", log};
    ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(dialog.createTopLevel(ui, {100, 100, 300, 300}, 0, "d", 0, &frame));
    ui.setMainWindow(&frame);
    int result = -1;
    frame.leftDown = [&](Point) { result = ui.runModal(dialog); };
    event(InputEvent::pointer(K::MouseDown, {5, 5}));
    event(InputEvent::of(K::Close));
    EXPECT_EQ(ui.run(), 0);
    EXPECT_EQ(result, kResultCancel);
    EXPECT_FALSE(frame.exists());
    EXPECT_TRUE(log.joined().find("frame.destroy") != std::string::npos);
}

TEST_F(UiTest, ScriptedRunEndsWhenTheScriptDoes) {
    Probe frame{"frame", log};
    ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ui.setMainWindow(&frame);
    std::string error;
    ASSERT_TRUE(backend.loadScript("# a comment\nclick 10 20\nwait 300\n", "s", error)) << error;
    frame.setTimer(5, 100);
    EXPECT_EQ(ui.run(), 0);
    EXPECT_EQ(ui.nowMs(), 300);
    EXPECT_EQ(log.joined(), "frame.move@10,20 frame.down@10,20 frame.up@10,20 frame.timer5 "
                            "frame.timer5 frame.timer5 frame.destroy");
}

} // namespace uitest
