// Keyboard navigation: Tab order, the arrows and their groups, pressing by
// key, keys bubbling to the windows round the focus, and the focus ring.

#include "platform/backend/keys.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/owned_window.h"
#include "ui_fixture.h"

#include <map>

namespace uitest {
namespace {

using K = InputEvent::Kind;

// A window that logs the keys and characters it is offered; it takes them
// only when told to.
class Holder : public Window {
public:
    Holder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    ~Holder() override { destroy(); }
    bool takesKeys = false;
    std::optional<ColorRef> colour;
    const std::string& name() const { return name_; }

protected:
    bool onKeyDown(int key) override {
        log_.add(name_ + ".key" + std::to_string(key));
        return takesKeys;
    }
    bool onChar(char32_t c) override {
        log_.add(name_ + ".char" + std::to_string(unsigned(c)));
        return takesKeys;
    }
    void onPaint(DeviceContext& dc, const Rect&) override {
        if (colour)
            dc.fillRect(clientRect(), Brush::solid(*colour));
    }
    std::string name_;
    Log& log_;
};

// A navigable control: black on its left half, white on its right, and a
// press logged.
class Control : public Holder {
public:
    Control(std::string name, Log& log) : Holder(std::move(name), log) { setNavigable(true); }
    bool pressFromKeyboard() override {
        log_.add(name_ + ".press");
        return true;
    }

protected:
    void onPaint(DeviceContext& dc, const Rect&) override {
        Rect r = clientRect();
        dc.fillRect({r.left, r.top, r.left + r.width() / 2, r.bottom}, Brush::solid(rgb(0, 0, 0)));
        dc.fillRect({r.left + r.width() / 2, r.top, r.right, r.bottom},
                    Brush::solid(rgb(255, 255, 255)));
    }
};

class Focus : public UiTest {
protected:
    Holder top{"top", log};
    Holder screen{"screen", log};
    std::map<std::string, std::unique_ptr<Control>> controls;

    void SetUp() override {
        top.colour = rgb(255, 255, 255);
        ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        ASSERT_TRUE(screen.create(top, {0, 0, 640, 480}, kStyleVisible));
    }
    Control& add(const std::string& name, Rect r, Window* parent = nullptr, int group = 0) {
        auto c = std::make_unique<Control>(name, log);
        EXPECT_TRUE(c->create(parent ? *parent : screen, r, kStyleVisible));
        c->setNavigationGroup(group);
        Control& out = *c;
        controls[name] = std::move(c);
        return out;
    }
    void key(int k, uint32_t modifiers = 0) {
        event(InputEvent::keyEvent(K::KeyDown, k, modifiers));
        event(InputEvent::keyEvent(K::KeyUp, k, modifiers));
        run();
    }
    std::string focusName() const {
        Window* f = ui.focus();
        if (!f)
            return "none";
        if (auto* h = dynamic_cast<Holder*>(f))
            return h->name();
        return "?";
    }
    // The names the focus visits in `n` presses of a key.
    std::string visits(int n, int k = kKeyTab, uint32_t modifiers = 0) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            key(k, modifiers);
            out += (out.empty() ? "" : " ") + focusName();
        }
        return out;
    }
};

TEST_F(Focus, TabGoesInReadingOrderAndWrapsBothWays) {
    // c is highest, but a and b share its row: the row reads left to right.
    add("b", {100, 12, 150, 42});
    add("e", {100, 100, 150, 130});
    add("a", {10, 10, 60, 40});
    add("c", {200, 8, 250, 38});
    add("d", {10, 100, 60, 130});
    EXPECT_EQ(visits(6), "a b c d e a");
    ui.setFocus(nullptr);
    EXPECT_EQ(visits(3, kKeyTab, kModifierShift), "e d c");
    ui.setFocus(controls["a"].get());
    EXPECT_EQ(visits(1, kKeyTab, kModifierShift), "e");
}

TEST_F(Focus, OnlyShownEnabledUncoveredNavigableWindowsOfTheScreenOnViewTakeTheFocus) {
    add("a", {10, 10, 60, 40});
    add("b", {100, 10, 150, 40});
    add("c", {200, 10, 250, 40});
    Holder cover{"cover", log}, cover2{"cover2", log};
    Holder panel{"panel", log};
    ASSERT_TRUE(panel.create(screen, {300, 0, 400, 100}, kStyleVisible));
    add("p", {10, 10, 60, 40}, &panel);
    Holder next{"next", log}; // a screen pushed over this one
    ASSERT_TRUE(next.create(top, {0, 0, 640, 480}, 0));
    add("n", {10, 300, 60, 330}, &next);
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* visits;
    } cases[] = {
        {"all", [] {}, "a b c p a"},
        {"disabled", [&] { controls["b"]->enable(false); }, "a c p a c"},
        {"hidden", [&] { controls["b"]->hide(); }, "a c p a c"},
        {"not navigable", [&] { controls["b"]->setNavigable(false); }, "a c p a c"},
        {"wholly covered",
         [&] {
             ASSERT_TRUE(cover.create(screen, {90, 0, 160, 50}, kStyleVisible));
         },
         "a c p a c"},
        {"half covered: still on view",
         [&] {
             ASSERT_TRUE(cover2.create(screen, {125, 0, 160, 50}, kStyleVisible));
         },
         "a b c p a"},
        {"inside a disabled window", [&] { panel.enable(false); }, "a b c a b"},
        {"the screen below the one pushed over it",
         [&] {
             next.show();
             screen.hide();
         },
         "n n n n n"},
    };
    for (const Case& c : cases) {
        c.prepare();
        run();
        ui.setFocus(nullptr);
        EXPECT_EQ(visits(5), c.visits) << c.what;
        controls["b"]->enable(true);
        controls["b"]->show();
        controls["b"]->setNavigable(true);
        panel.enable(true);
        cover.destroy();
        cover2.destroy();
        next.hide();
        screen.show();
    }
}

TEST_F(Focus, AControlDisabledUnderTheFocusKeepsItsPlaceInTheOrder) {
    add("a", {10, 10, 60, 40});
    Control& b = add("b", {100, 10, 150, 40});
    add("c", {200, 10, 250, 40});
    b.setFocus();
    b.enable(false); // as a chosen religion's button is
    EXPECT_EQ(visits(1), "c");
    b.setFocus();
    EXPECT_EQ(visits(1, kKeyTab, kModifierShift), "a");
}

TEST_F(Focus, ArrowsGoToTheNearestControlThatWayAndStayInTheirGroup) {
    // A row of religions, a column of themes, and two controls of no group.
    add("r1", {10, 10, 60, 40}, nullptr, 1);
    add("r2", {70, 10, 120, 40}, nullptr, 1);
    add("r3", {130, 10, 180, 40}, nullptr, 1);
    add("t1", {10, 60, 60, 90}, nullptr, 2);
    add("t2", {10, 100, 60, 130}, nullptr, 2);
    add("x", {200, 60, 250, 90});
    add("y", {70, 100, 120, 130});
    struct Case {
        const char* from;
        int key;
        const char* to;
    } cases[] = {
        {"r1", kKeyRight, "r2"}, {"r2", kKeyRight, "r3"}, {"r3", kKeyRight, "r3"},
        {"r2", kKeyLeft, "r1"},  {"r2", kKeyDown, "r2"},  {"t1", kKeyDown, "t2"},
        {"t2", kKeyUp, "t1"},    {"t1", kKeyRight, "t1"}, {"x", kKeyLeft, "t1"},
        {"x", kKeyUp, "r3"},     {"y", kKeyUp, "r2"},     {"y", kKeyLeft, "t2"},
    };
    for (const Case& c : cases) {
        ui.setFocus(controls[c.from].get());
        key(c.key);
        EXPECT_EQ(focusName(), c.to) << c.from << " key " << c.key;
    }
}

TEST_F(Focus, AnArrowThatLeadsNowhereGoesToTheWindowsAroundTheFocus) {
    add("r1", {10, 10, 60, 40}, nullptr, 1);
    add("r2", {70, 10, 120, 40}, nullptr, 1);
    ui.setFocus(controls["r2"].get());
    log.clear();
    key(kKeyRight);
    EXPECT_EQ(log.joined(), "r2.key39 screen.key39 top.key39");
    log.clear();
    key(kKeyLeft);
    EXPECT_EQ(log.joined(), "r2.key37");
    EXPECT_EQ(focusName(), "r1");
}

TEST_F(Focus, KeysTheFocusLeavesBubbleUpNearestFirstUntilOneTakesThem) {
    Holder panel{"panel", log};
    ASSERT_TRUE(panel.create(screen, {0, 0, 300, 300}, kStyleVisible));
    Control& c = add("c", {10, 10, 60, 40}, &panel);
    c.setFocus();
    log.clear();
    key('A');
    EXPECT_EQ(log.joined(), "c.key65 panel.key65 screen.key65 top.key65");
    screen.takesKeys = true;
    log.clear();
    key('A');
    event(InputEvent::character(U'Β'));
    run();
    EXPECT_EQ(log.joined(),
              "c.key65 panel.key65 screen.key65 c.char914 panel.char914 screen.char914");
    // The focus takes it first; nothing above sees it then.
    c.takesKeys = true;
    log.clear();
    key('A');
    EXPECT_EQ(log.joined(), "c.key65");
}

TEST_F(Focus, EnterAndSpacePressTheFocusedControlUnlessItTakesThemItself) {
    Control& a = add("a", {10, 10, 60, 40});
    a.setFocus();
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, kKeyEnter));
    event(InputEvent::character(U'\r'));
    event(InputEvent::keyEvent(K::KeyDown, kKeySpace));
    event(InputEvent::character(U' '));
    run();
    // The keys' own characters type nothing once the press took them.
    EXPECT_EQ(log.joined(), "a.key13 a.press a.key32 a.press");
    a.takesKeys = true;
    log.clear();
    key(kKeyEnter);
    EXPECT_EQ(log.joined(), "a.key13");
}

TEST_F(Focus, AButtonPressedByKeyLooksPushedForAMomentAndSendsItsCommand) {
    Probe parent{"parent", log};
    ASSERT_TRUE(parent.create(screen, {0, 0, 300, 300}, kStyleVisible));
    OwnedWindow<Button> ok;
    ASSERT_TRUE(ok.createButton(parent, 7, "OK", {10, 10, 90, 40}));
    ok.setFocus();
    log.clear();
    event(InputEvent::keyEvent(K::KeyDown, kKeySpace));
    run();
    EXPECT_EQ(log.joined(), "parent.command7=0");
    EXPECT_TRUE(ok.isPressed());
    run(Button::kKeyboardPressMs + 20);
    EXPECT_FALSE(ok.isPressed());
}

TEST_F(Focus, AModalDialogKeepsTheFocusInsideIt) {
    add("a", {10, 10, 60, 40});
    add("b", {100, 10, 150, 40});
    Holder dialog{"dialog", log};
    ASSERT_TRUE(
        dialog.createTopLevel(ui, {200, 200, 400, 300}, kStylePopup | kStyleVisible, {}, 0, &top));
    add("m1", {10, 10, 60, 40}, &dialog);
    add("m2", {100, 10, 150, 40}, &dialog);
    controls["a"]->setFocus();
    // The focus left under the dialog takes no keys: Tab starts inside.
    std::string seen;
    for (int i = 0; i < 3; ++i) {
        event(InputEvent::keyEvent(K::KeyDown, kKeyTab));
        backend.queueCall([&] { seen += (seen.empty() ? "" : " ") + focusName(); });
    }
    backend.queueCall([&] { ui.endModal(dialog, 0); });
    ui.runModal(dialog);
    EXPECT_EQ(seen, "m1 m2 m1");
    // Gone, it gives the keys back to the control that had them before it.
    EXPECT_EQ(focusName(), "a");
}

// A dialog that takes the focus as it is built, before it runs, still gives
// it back to the control it came from; one hidden by then is passed over.
class FocusAfterDialog : public Focus, public ::testing::WithParamInterface<bool> {};

TEST_P(FocusAfterDialog, GoesBackToTheControlThatHadItBefore) {
    const bool hideA = GetParam();
    add("a", {10, 10, 60, 40});
    add("b", {100, 10, 150, 40});
    controls["b"]->setFocus();
    controls["a"]->setFocus();
    Holder dialog{"dialog", log};
    ASSERT_TRUE(
        dialog.createTopLevel(ui, {200, 200, 400, 300}, kStylePopup | kStyleVisible, {}, 0, &top));
    add("m1", {10, 10, 60, 40}, &dialog).setFocus();
    backend.queueCall([&] {
        if (hideA)
            controls["a"]->hide();
        ui.endModal(dialog, 0);
    });
    ui.runModal(dialog);
    EXPECT_EQ(focusName(), hideA ? "b" : "a");
}

INSTANTIATE_TEST_SUITE_P(HiddenMeanwhile, FocusAfterDialog, ::testing::Bool());

TEST_F(Focus, TheRingShowsAfterAKeyAndThePointerTakesItAway) {
    Control& a = add("a", {40, 40, 100, 80});
    add("b", {200, 40, 260, 80});
    run();
    const Surface before = ui.screen();
    a.setFocus(); // the program's focus, no key yet: nothing shows
    run();
    EXPECT_FALSE(ui.focusRingVisible());
    EXPECT_EQ(ui.screen().pixel(40, 40), before.pixel(40, 40));

    key(kKeyShift); // any key
    EXPECT_TRUE(ui.focusRingVisible());
    const Pixel overBlack = FocusRing::kOverDark, overWhite = FocusRing::kOverLight;
    const Surface& s = ui.screen();
    EXPECT_EQ(s.pixel(40, 40), overBlack) << "over the black half";
    EXPECT_EQ(s.pixel(41, 60), overBlack);
    EXPECT_EQ(s.pixel(99, 79), overWhite) << "over the white half";
    EXPECT_EQ(s.pixel(98, 60), overWhite);
    EXPECT_EQ(s.pixel(42, 60), before.pixel(42, 60)) << "two pixels wide";
    EXPECT_EQ(s.pixel(39, 60), before.pixel(39, 60)) << "nothing outside the control";

    // The control repaints under the ring: the ring stays as it was.
    a.invalidate();
    run();
    EXPECT_EQ(ui.screen().pixel(40, 40), overBlack);
    EXPECT_EQ(ui.screen().pixel(99, 79), overWhite);

    key(kKeyTab);
    EXPECT_EQ(focusName(), "b");
    EXPECT_EQ(ui.screen().pixel(40, 40), before.pixel(40, 40)) << "off a";
    EXPECT_EQ(ui.screen().pixel(200, 40), overBlack) << "on b";

    event(InputEvent::pointer(K::MouseMove, {500, 400}));
    run();
    EXPECT_FALSE(ui.focusRingVisible());
    const Surface& after = ui.screen();
    EXPECT_TRUE(std::equal(after.data(), after.data() + size_t(after.width()) * after.height(),
                           before.data()))
        << "the screen is what the windows drew";
}

TEST_F(Focus, TheObserverHearsWhereTheFocusLandsWhileTheRingShows) {
    Control& a = add("a", {10, 10, 60, 40});
    Control& b = add("b", {100, 10, 150, 40});
    std::vector<std::string> heard;
    ui.setFocusObserver([&](Window& w) { heard.push_back(static_cast<Control&>(w).name()); });
    a.setFocus(); // no key yet
    key(kKeyTab);
    a.setFocus();      // the program's, after a key (as F10 focuses the tool box)
    screen.setFocus(); // not navigable
    event(InputEvent::pointer(K::MouseMove, {500, 400}));
    run();
    b.setFocus(); // the pointer is in use again
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
}

} // namespace
} // namespace uitest
