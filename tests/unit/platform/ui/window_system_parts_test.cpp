// The window system's parts each keep windows of their own (the loop its
// timers, queue and modal loops; the router its capture, focus and
// accelerator target; the compositor what it paints): a window that goes must
// be forgotten by all of them.

#include "platform/base/badge.h"
#include "ui_fixture.h"

#include <type_traits>

namespace uitest {
namespace {

// The passkey can be made by Window alone, and not copied out of a call.
static_assert(!std::is_default_constructible_v<Badge<Window>>);
static_assert(!std::is_copy_constructible_v<Badge<Window>>);
static_assert(!std::is_move_constructible_v<Badge<Window>>);

TEST_F(UiTest, AWindowThatGoesIsForgottenByEveryPart) {
    Probe top("top", log), child("child", log);
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 100, 100}, kStyleVisible));
    ASSERT_TRUE(child.create(top, {10, 10, 50, 50}, kStyleVisible));
    child.setCapture();
    child.setFocus();
    ASSERT_TRUE(child.setTimer(1, 20));
    ui.setAccelerators(&child, {{kKeyF6, 7, 0}});
    ASSERT_TRUE(child.post({kMsgCommand, makeParam(9, 0)}));
    child.invalidate();
    ASSERT_EQ(ui.capture(), &child);
    ASSERT_EQ(ui.focus(), &child);

    child.destroy();
    EXPECT_EQ(ui.capture(), nullptr);
    EXPECT_EQ(ui.focus(), nullptr);
    log.clear();
    // Its queued command, its timer and its accelerator reach nobody; the key
    // itself goes to the top-level window that takes input.
    event(InputEvent::keyEvent(InputEvent::Kind::KeyDown, kKeyF6));
    click({30, 30});
    run(100);
    EXPECT_EQ(log.joined(), "top.key117 top.down@30,30 top.up@30,30");
}

TEST_F(UiTest, AModalWindowThatGoesEndsItsLoopAndItsOwnerTakesInputAgain) {
    Probe owner("owner", log), modal("modal", log);
    ASSERT_TRUE(owner.createTopLevel(ui, {0, 0, 200, 200}, kStyleVisible));
    ASSERT_TRUE(modal.createTopLevel(ui, {20, 20, 80, 80}, 0, {}, 0, &owner));
    // The modal's first timer tick destroys it from inside its own loop.
    modal.timer = [&](uint32_t) { modal.destroy(); };
    ASSERT_TRUE(modal.setTimer(1, 10));
    EXPECT_EQ(ui.runModal(modal), kResultCancel);
    EXPECT_FALSE(ui.inModalLoop());
    EXPECT_TRUE(owner.isEnabled());
    log.clear();
    click({150, 150});
    run();
    EXPECT_EQ(log.joined(), "owner.down@150,150 owner.up@150,150");
}

} // namespace
} // namespace uitest
