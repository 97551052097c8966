// Pointer routing, capture, focus and keyboard delivery.

#include "ui_fixture.h"

namespace uitest {

using K = InputEvent::Kind;

class Routing : public UiTest {
protected:
    Probe top{"top", log};
    Probe a{"a", log};
    Probe b{"b", log};

    void SetUp() override {
        ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        ASSERT_TRUE(a.create(top, {10, 10, 110, 110}, kStyleVisible, 1));
        ASSERT_TRUE(b.create(top, {60, 60, 160, 160}, kStyleVisible, 2)); // above a
        run();
        log.clear();
    }
};

TEST_F(Routing, PointerGoesToTopmostVisibleEnabledWindowInItsClientCoordinates) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        Point at;
        const char* expect;
    } cases[] = {
        {"overlap, b on top", [] {}, {70, 75}, "b.down@10,15"},
        {"only a", [] {}, {20, 30}, "a.down@10,20"},
        {"outside both", [] {}, {300, 300}, "top.down@300,300"},
        {"b disabled: a below it", [this] { b.enable(false); }, {70, 75}, "a.down@60,65"},
        {"b hidden", [this] { b.hide(); }, {70, 75}, "a.down@60,65"},
        {"a brought to top", [this] { a.bringToTop(); }, {70, 75}, "a.down@60,65"},
        {"top disabled: nobody", [this] { top.enable(false); }, {70, 75}, ""},
    };
    for (const Case& c : cases) {
        c.prepare();
        log.clear();
        event(InputEvent::pointer(K::MouseDown, c.at));
        run();
        EXPECT_EQ(log.joined(), c.expect) << c.what;
        top.enable(true);
        b.enable(true);
        b.show();
        b.bringToTop();
        event(InputEvent::pointer(K::MouseUp, c.at));
        run();
    }
}

TEST_F(Routing, CaptureTakesEverythingAndLosingItIsReported) {
    a.leftDown = [this](Point) { a.setCapture(); };
    event(InputEvent::pointer(K::MouseDown, {20, 20}));
    event(InputEvent::pointer(K::MouseMove, {300, 5})); // far outside a
    run();
    EXPECT_EQ(log.joined(), "a.down@10,10 a.move@290,-5");
    EXPECT_EQ(ui.capture(), &a);

    log.clear();
    b.setCapture(); // another window takes it
    EXPECT_EQ(log.joined(), "a.lost");
    log.clear();
    b.releaseCapture();
    EXPECT_EQ(log.joined(), "b.lost(none)");
    EXPECT_EQ(ui.capture(), nullptr);

    // Hiding or destroying the holder ends the capture too.
    a.setCapture();
    log.clear();
    a.hide();
    EXPECT_EQ(log.joined(), "a.lost(none)");
    b.setCapture();
    b.destroy();
    EXPECT_EQ(ui.capture(), nullptr);
}

TEST_F(Routing, DoubleClickOnlyForWindowsThatAskForIt) {
    b.setWantsDoubleClicks(true);
    event(InputEvent::pointer(K::DoubleClick, {20, 20}));
    event(InputEvent::pointer(K::DoubleClick, {150, 150}));
    run();
    EXPECT_EQ(log.joined(), "a.down@10,10 b.dbl@90,90");
}

TEST_F(Routing, ConfinedPointerStaysInItsRectangle) {
    ui.confinePointer(Rect{10, 10, 110, 110});
    event(InputEvent::pointer(K::MouseMove, {500, 0}));
    run();
    EXPECT_EQ(log.joined(), "a.move@99,0");
    EXPECT_EQ(ui.cursorPos(), (Point{109, 10}));
    ui.confinePointer(std::nullopt);
    EXPECT_FALSE(ui.pointerConfinement());
}

TEST_F(Routing, KeysGoToTheFocusAndFocusChangesAreTold) {
    a.setFocus();
    b.setFocus();
    EXPECT_EQ(log.joined(), "a.focus a.blur b.focus");
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, 0x41));
    event(InputEvent::character(U'α'));
    run();
    EXPECT_EQ(log.joined(), "b.key65 b.char945");
    // Focus on a destroyed window goes nowhere; keys then go to the top window.
    b.destroy();
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, 0x0D));
    run();
    EXPECT_EQ(log.joined(), "top.key13");
}

TEST_F(Routing, AcceleratorBecomesACommandWhileItsTargetIsEnabled) {
    ui.setAccelerators(&top, {{0x73, kCommandToggleFullScreen}});
    a.setFocus();
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, 0x73));
    run();
    EXPECT_EQ(log.joined(), "top.command32773=0");
    top.enable(false);
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, 0x73));
    run();
    EXPECT_EQ(log.joined(), "a.key115");
}

TEST_F(Routing, AcceleratorsMatchTheirModifiersExactly) {
    ui.setAccelerators(&top, {{0x73, kCommandToggleFullScreen}, {'S', 7, kModifierControl}});
    a.setFocus();
    struct Case {
        int key;
        uint32_t modifiers;
        const char* expect;
    } cases[] = {
        {0x73, 0, "top.command32773=0"},
        {0x73, kModifierShift, "a.key115"},
        {'S', kModifierControl, "top.command7=0"},
        {'S', kModifierControl | kModifierShift, "a.key83"},
        {'S', 0, "a.key83"},
    };
    for (const Case& c : cases) {
        log.clear();
        event(InputEvent::keyEvent(K::KeyDown, c.key, c.modifiers));
        run();
        EXPECT_EQ(log.joined(), c.expect) << c.key << "+" << c.modifiers;
    }
}

TEST_F(Routing, AltSpaceAndAltF4AreSystemCommandsToTheActiveTopLevelWindow) {
    ui.setAccelerators(&top, {{0x73, kCommandToggleFullScreen}});
    a.setFocus();
    // Alt+Space asks the focus's top-level window for its system menu; the
    // space it types goes nowhere.
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, 0x20, kModifierAlt));
    event(InputEvent::character(' '));
    event(InputEvent::keyEvent(K::KeyUp, 0x20, kModifierAlt));
    run();
    EXPECT_EQ(log.joined(), "top.sys61696:32");
    // Alt+F4 is not the F4 accelerator: it closes the window.
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, 0x73, kModifierAlt));
    run();
    EXPECT_EQ(log.lines.front(), "top.sys61536:0");
    EXPECT_FALSE(top.exists());
    EXPECT_EQ(log.joined().find("command"), std::string::npos) << log.joined();
}

TEST_F(Routing, VolumeChangesReachTheMainWindowOneDriveAtATime) {
    ui.setMainWindow(&top);
    InputEvent e = InputEvent::of(K::VolumeChange);
    e.arrived = (1u << 3) | (1u << 5); // d and f
    e.removed = 1u << 4;               // e
    event(e);
    run();
    EXPECT_EQ(log.joined(), "top.device32768:8 top.device32768:32 top.device32772:16");
}

} // namespace uitest
