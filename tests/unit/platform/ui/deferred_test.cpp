// Work deferred until the message being handled is done, and weak references
// to windows that empty themselves when the window goes.

#include "platform/ui/owned_window.h"
#include "platform/ui/weak_window.h"
#include "ui_fixture.h"

#include <memory>

namespace uitest {

using K = InputEvent::Kind;

// A window that says when its object is freed.
class Mortal : public Probe {
public:
    Mortal(std::string name, Log& log) : Probe(name, log), name_(std::move(name)), log_(log) {}
    ~Mortal() override { log_.add(name_ + ".freed"); }
    int value = 42;

private:
    std::string name_;
    Log& log_;
};

TEST_F(UiTest, ObjectClosedInItsOwnHandlerIsFreedAfterTheHandlerReturns) {
    Probe top{"top", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    auto screen = std::make_unique<Mortal>("screen", log);
    ASSERT_TRUE(screen->create(top, {0, 0, 640, 480}, kStyleVisible));
    Mortal* raw = screen.get();
    raw->leftDown = [&](Point) {
        raw->destroy();
        ui.deferDelete(std::move(screen));
        // Still whole: the handler may go on reading its own members.
        log.add("after=" + std::to_string(raw->value));
    };
    event(InputEvent::pointer(K::MouseDown, {5, 5}));
    event(InputEvent::pointer(K::MouseUp, {5, 5}));
    run();
    EXPECT_EQ(log.joined(), "screen.down@5,5 screen.destroy after=42 screen.freed top.up@5,5");
}

TEST_F(UiTest, DeferredCallsWaitForEveryHandlerOnTheStackAndRunInOrder) {
    Probe top{"top", log}, dialog{"dialog", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    ASSERT_TRUE(dialog.createTopLevel(ui, {100, 100, 200, 200}, 0, {}, 0, &top));
    // A modal loop inside a handler: what its own handlers defer waits for the
    // outer handler too.
    top.leftDown = [&](Point) {
        ui.runModal(dialog);
        log.add("modal-returned");
    };
    dialog.leftDown = [&](Point) {
        ui.deferInvoke([&] {
            log.add("first");
            ui.deferInvoke([&] { log.add("third"); }); // deferred from a deferred call
        });
        ui.deferInvoke([&] { log.add("second"); });
        ui.endModal(dialog, kResultOk);
    };
    event(InputEvent::pointer(K::MouseDown, {5, 5}));
    event(InputEvent::pointer(K::MouseDown, {150, 150}));
    run();
    EXPECT_EQ(log.joined(), "top.down@5,5 dialog.focus dialog.down@50,50 dialog.blur top.focus "
                            "modal-returned first second third");

    // Outside any handler, settle() and the end of the system run them.
    log.clear();
    ui.deferInvoke([&] { log.add("settled"); });
    EXPECT_EQ(log.joined(), "");
    ui.settle();
    EXPECT_EQ(log.joined(), "settled");
    log.clear();
    {
        HeadlessBackend other{{640, 480}};
        WindowSystem second{other};
        second.deferInvoke([&] { log.add("at-end"); });
    }
    EXPECT_EQ(log.joined(), "at-end");
}

TEST_F(UiTest, WeakWindowEmptiesWhenTheWindowGoes) {
    Probe top{"top", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    EXPECT_FALSE(WeakWindow<>()) << "empty by default";
    auto child = std::make_unique<Probe>("child", log);
    EXPECT_FALSE(WeakWindow<Probe>(child.get())) << "no window yet";
    ASSERT_TRUE(child->create(top, {0, 0, 10, 10}, kStyleVisible));
    WeakWindow<Probe> weak(child.get());
    EXPECT_EQ(weak.get(), child.get());
    child->destroy();
    EXPECT_EQ(weak.get(), nullptr) << "the window went, the object stays";
    // Made again, the window is another one: the old reference stays empty.
    ASSERT_TRUE(child->create(top, {0, 0, 10, 10}, kStyleVisible));
    EXPECT_EQ(weak.get(), nullptr);
    WeakWindow<Probe> again(*child);
    child.reset();
    EXPECT_EQ(again.get(), nullptr) << "the object went with its window";
}

// A window class as the program writes them: no destructor of its own that
// destroys the window; it says when its window and its object go.
class Pane : public Window {
public:
    Pane(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    ~Pane() override { log_.add(name_ + ".freed"); }
    std::function<void()> leftDown;
    int value = 42;

protected:
    void onDestroy() override { log_.add(name_ + ".destroy"); }
    void onLeftDown(Point, uint32_t) override {
        log_.add(name_ + ".down");
        if (leftDown)
            leftDown();
    }

private:
    std::string name_;
    Log& log_;
};

// A pane with a child pane as a member, as screens hold their controls.
class Holder : public Pane {
public:
    Holder(std::string name, Log& log) : Pane(name, log), part(name + "/part", log) {}
    Pane part;
};

TEST_F(UiTest, WindowItsOwnerLetsGoGoesWholeAndIsFreedOnceNoHandlerRuns) {
    Probe top{"top", log};
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    auto make = [&] {
        auto pane = std::make_unique<OwnedWindow<Holder>>("pane", log);
        EXPECT_TRUE(pane->create(top, {0, 0, 100, 100}, kStyleVisible));
        EXPECT_TRUE(pane->part.create(*pane, {60, 60, 70, 70}, kStyleVisible));
        return pane;
    };

    // Let go from inside its own handler: the windows go at once, children
    // first and each with its own onDestroy; the object once the message is done.
    auto pane = make();
    Holder* raw = pane.get();
    raw->leftDown = [&] {
        closeOwnedWindow(pane);
        log.add(pane ? "held" : "let-go");
        log.add("after=" + std::to_string(raw->value));
    };
    event(InputEvent::pointer(K::MouseDown, {5, 5}));
    event(InputEvent::pointer(K::MouseUp, {5, 5}));
    run();
    EXPECT_EQ(log.joined(),
              "pane.down pane/part.destroy pane.destroy let-go after=42 pane/part.freed "
              "pane.freed top.up@5,5");

    // Outside any handler it goes at once; a pointer to nothing stays so.
    log.clear();
    pane = make();
    closeOwnedWindow(pane);
    EXPECT_FALSE(pane);
    closeOwnedWindow(pane);
    EXPECT_EQ(log.joined(), "pane/part.destroy pane.destroy pane/part.freed pane.freed");

    // Its parent's window took it already, inside a handler: not destroyed
    // again, and the object still waits for the message to be done.
    log.clear();
    pane = make();
    auto inner = std::make_unique<OwnedWindow<Pane>>("inner", log);
    ASSERT_TRUE(inner->create(*pane, {80, 80, 90, 90}, kStyleVisible));
    pane->leftDown = [&] {
        pane->destroy();
        closeOwnedWindow(inner);
        log.add(inner ? "held" : "let-go");
    };
    event(InputEvent::pointer(K::MouseDown, {5, 5}));
    run();
    EXPECT_EQ(log.joined(),
              "pane.down inner.destroy pane/part.destroy pane.destroy let-go inner.freed");
    pane.reset();

    // A window its parent destroyed already is not destroyed again.
    log.clear();
    pane = make();
    pane->part.destroy();
    log.add("|");
    pane.reset();
    EXPECT_EQ(log.joined(), "pane/part.destroy | pane.destroy pane/part.freed pane.freed");
}

TEST(WindowLifetimeDeathTest, DerivedWindowStillAliveAtItsDestructorStopsDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window top;
    ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
    Log log;
    {
        // A plain window's destructor destroys it: the object is all there is.
        Window plain;
        ASSERT_TRUE(plain.create(top, {0, 0, 10, 10}, kStyleVisible));
        // Held so, a derived window goes before its object does.
        OwnedWindow<Pane> owned("owned", log);
        ASSERT_TRUE(owned.create(top, {0, 0, 10, 10}, kStyleVisible));
    }
    EXPECT_EQ(log.joined(), "owned.destroy owned.freed");
    EXPECT_TRUE(top.children().empty());
    EXPECT_DEATH(
        {
            Pane bare("bare", log);
            bare.create(top, {0, 0, 10, 10}, kStyleVisible);
        },
        "uitest::Pane window outlived its object's destructor");
#endif
}

} // namespace uitest
