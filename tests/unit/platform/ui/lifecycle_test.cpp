// Creation, destruction and its order, and windows that destroy themselves
// or their parents from inside their own handlers.

#include "ui_fixture.h"

#include <memory>

namespace uitest {

using K = InputEvent::Kind;

class Refuser : public Window {
protected:
    bool onCreate() override { return false; }
};

TEST_F(UiTest, ChildrenAreDestroyedBeforeTheirParentAndTheTreeForgetsThem) {
    Probe top{"top", log}, a{"a", log}, a1{"a1", log}, b{"b", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(a.create(top, {0, 0, 100, 100}, kStyleVisible, 7));
    ASSERT_TRUE(a1.create(a, {0, 0, 10, 10}, kStyleVisible, 8));
    ASSERT_TRUE(b.create(top, {0, 0, 100, 100}, kStyleVisible, 9));
    EXPECT_EQ(top.findChild(8), &a1);
    EXPECT_FALSE(a.create(top, {0, 0, 1, 1}, 0)) << "a window is created once";
    top.destroy();
    EXPECT_EQ(log.joined(), "b.destroy a1.destroy a.destroy top.destroy");
    EXPECT_FALSE(a1.exists());
    EXPECT_TRUE(ui.topLevels().empty());
    EXPECT_EQ(top.findChild(8), nullptr);
    // A destroyed window can be made again.
    EXPECT_TRUE(a.createTopLevel(ui, {0, 0, 5, 5}, 0));
}

TEST_F(UiTest, CreationFailsWhenTheWindowRefusesOrHasNoParent) {
    Probe top{"top", log}, orphan{"orphan", log}, child{"child", log};
    Refuser refuser;
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    EXPECT_FALSE(refuser.create(top, {0, 0, 10, 10}, kStyleVisible));
    EXPECT_FALSE(refuser.exists());
    EXPECT_TRUE(top.children().empty());
    EXPECT_FALSE(child.create(orphan, {0, 0, 10, 10}, kStyleVisible));
}

TEST_F(UiTest, WindowMayDestroyItselfOrItsParentFromItsOwnHandler) {
    Probe top{"top", log}, parent{"parent", log}, self{"self", log}, other{"other", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(parent.create(top, {0, 0, 200, 200}, kStyleVisible));
    ASSERT_TRUE(self.create(parent, {0, 0, 50, 50}, kStyleVisible));
    ASSERT_TRUE(other.create(parent, {100, 0, 150, 50}, kStyleVisible));
    self.leftDown = [&](Point) { self.destroy(); };
    other.leftDown = [&](Point) { parent.destroy(); };
    click({10, 10});
    run();
    EXPECT_EQ(log.joined(), "self.down@10,10 self.destroy parent.up@10,10");
    log.clear();
    click({110, 10}); // the up goes to whatever is there afterwards
    run();
    EXPECT_EQ(log.joined(), "other.down@10,10 other.destroy parent.destroy top.up@110,10");
}

// The object itself goes away inside its handler, as when a screen that owns
// a button (as a member) is popped by that button's command.
class Screen : public Probe {
public:
    Screen(Log& log) : Probe("screen", log), button("button", log) {}
    Probe button;
};

TEST_F(UiTest, ObjectsDeletedInsideTheirOwnHandlersAreNotTouchedAgain) {
    Probe top{"top", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    auto screen = std::make_unique<Screen>(log);
    ASSERT_TRUE(screen->create(top, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(screen->button.create(*screen, {10, 10, 60, 40}, kStyleVisible, 5));
    screen->button.setTimer(1, 100);
    screen->button.post({kMsgUser + 1});
    screen->button.leftDown = [&](Point) {
        screen->button.setCapture();
        screen.reset(); // deletes the button too
    };
    click({20, 20});
    run(500);
    EXPECT_EQ(log.joined(), "button.down@10,10 button.destroy screen.destroy top.up@20,20");
    EXPECT_EQ(ui.capture(), nullptr);
    EXPECT_TRUE(top.children().empty());

    // A heap window deleting itself.
    log.clear();
    auto* lone = new Probe("lone", log);
    ASSERT_TRUE(lone->create(top, {0, 0, 50, 50}, kStyleVisible));
    lone->leftDown = [lone](Point) { delete lone; };
    event(InputEvent::pointer(K::MouseDown, {5, 5}));
    run();
    EXPECT_EQ(log.joined(), "lone.down@5,5 lone.destroy");
}

TEST_F(UiTest, DestroyHandlerThatDestroysTheParentDoesNotRecurse) {
    Probe top{"top", log};
    class Child : public Probe {
    public:
        using Probe::Probe;
        Window* victim = nullptr;

    protected:
        void onDestroy() override {
            Probe::onDestroy();
            victim->destroy();
        }
    } child("child", log);
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(child.create(top, {0, 0, 50, 50}, kStyleVisible));
    child.victim = &top;
    child.destroy();
    EXPECT_EQ(log.joined(), "child.destroy top.destroy");
    EXPECT_FALSE(top.exists());
    EXPECT_FALSE(child.exists());
}

TEST_F(UiTest, GeometryAndCoordinates) {
    Probe top{"top", log}, panel{"panel", log}, inner{"inner", log};
    ASSERT_TRUE(top.createTopLevel(ui, {100, 50, 500, 350}, kStyleVisible | kStyleCaption, "T"));
    const ScreenMetrics& m = ui.metrics();
    EXPECT_EQ(top.clientRect(), (Rect{0, 0, 400 - 2 * m.dialogFrameWidth,
                                      300 - 2 * m.dialogFrameHeight - m.captionHeight}));
    ASSERT_TRUE(panel.create(top, {10, 20, 110, 120}, kStyleVisible));
    ASSERT_TRUE(inner.create(panel, {5, 5, 15, 15}, kStyleVisible));
    Point origin{100 + m.dialogFrameWidth, 50 + m.dialogFrameHeight + m.captionHeight};
    EXPECT_EQ(inner.clientToScreen({0, 0}), (origin + Point{15, 25}));
    EXPECT_EQ(inner.screenToClient(origin + Point{15, 25}), (Point{0, 0}));
    EXPECT_EQ(panel.screenRect(), (Rect{10, 20, 110, 120}).offset(origin));
    // Clicking the caption reaches no window.
    event(InputEvent::pointer(K::MouseDown, {200, 55}));
    run();
    EXPECT_EQ(log.joined(), "");
}

TEST_F(UiTest, MoveTellsSizeAndPositionAndTopmostStaysOnTop) {
    class Mover : public Probe {
    public:
        using Probe::Probe;
        Log* l = nullptr;

    protected:
        void onMove(Point p) override { l->add("move" + pt(p)); }
        void onSize(Size s) override {
            l->add("size" + std::to_string(s.cx) + "x" + std::to_string(s.cy));
        }
    };
    Probe top{"top", log};
    Mover m{"m", log};
    m.l = &log;
    Probe panel{"panel", log}, later{"later", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(m.create(top, {0, 0, 10, 10}, kStyleVisible));
    m.move({5, 5, 15, 15});
    m.move({5, 5, 25, 35}, false);
    EXPECT_EQ(log.joined(), "move5,5 size20x30");
    ASSERT_TRUE(panel.create(top, {0, 0, 50, 50}, kStyleVisible, 0, {}, kExStyleTopmost));
    ASSERT_TRUE(later.create(top, {0, 0, 50, 50}, kStyleVisible));
    m.bringToTop();
    EXPECT_EQ(top.children().back(), &panel);
    EXPECT_EQ(ui.windowAt({1, 1}), &panel);
}

} // namespace uitest
