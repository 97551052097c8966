// Work deferred until the message being handled is done, and weak references
// to windows that empty themselves when the window goes.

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

} // namespace uitest
