// The popup menu: the keyboard, the pointer, placing, what the automation
// sees of it, and the keyboard tracking of the Move and Size items.

#include "platform/base/text.h"
#include "platform/ui/automation.h"
#include "platform/ui/keyboard_tracking.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/popup_menu.h"
#include "ui_fixture.h"

namespace uitest {

using K = InputEvent::Kind;

class Menus : public UiTest {
protected:
    Probe frame{"frame", log};
    Automation automation{ui};
    OwnedWindow<PopupMenu> menu;
    const std::vector<MenuItem> items{
        {11, "&Open", true},
        {12, "&Greyed", false},
        {0, {}, true},
        {13, "E&xit\tAlt+F4", true},
    };

    void SetUp() override {
        ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        ui.setMainWindow(&frame);
        backend.setAutomationHost(&automation);
        run();
        log.clear();
    }
    void key(int k) {
        event(InputEvent::keyEvent(K::KeyDown, k));
        event(InputEvent::keyEvent(K::KeyUp, k));
    }
    // A letter's key and the character it types, as a keyboard sends them.
    void character(char c) {
        event(InputEvent::keyEvent(K::KeyDown, asciiUpper(c)));
        event(InputEvent::character(char32_t(c)));
        event(InputEvent::keyEvent(K::KeyUp, asciiUpper(c)));
    }
    int open(Point at = {40, 30}) { return menu.track(ui, &frame, at, items); }
    // The centre of an item, on the screen, while the menu is open.
    Point itemCentre(int index) { return menu.itemRect(index).center() + menu.rect().topLeft(); }
};

TEST_F(Menus, TheKeyboardMovesOverTheEnabledItemsAndChooses) {
    struct Case {
        const char* what;
        std::function<void()> keys;
        int result;
    } cases[] = {
        {"Enter: the first item is lit", [this] { key(0x0D); }, 11},
        {"Down skips the greyed item and the separator", [this] { key(0x28), key(0x0D); }, 13},
        {"Down round the end", [this] { key(0x28), key(0x28), key(0x0D); }, 11},
        {"Up round the start", [this] { key(0x26), key(0x0D); }, 13},
        {"End then Home", [this] { key(0x23), key(0x24), key(0x0D); }, 11},
        {"Tab goes nowhere", [this] { key(0x09), key(0x0D); }, 11},
        {"a mnemonic chooses", [this] { character('X'); }, 13},
        {"a greyed item's mnemonic does nothing", [this] { character('g'), key(0x0D); }, 11},
        {"Escape dismisses", [this] { key(0x1B); }, 0},
    };
    for (const Case& c : cases) {
        c.keys();
        EXPECT_EQ(open(), c.result) << c.what;
        EXPECT_FALSE(menu.exists()) << c.what;
        EXPECT_TRUE(frame.isEnabled()) << c.what;
    }
    // Neither the keys nor the characters they type reached the frame.
    EXPECT_EQ(log.joined().find("frame.key"), std::string::npos) << log.joined();
    EXPECT_EQ(log.joined().find("frame.char"), std::string::npos) << log.joined();
}

TEST_F(Menus, ThePointerChoosesAnEnabledItemAndAPressOutsideDismisses) {
    struct Case {
        const char* what;
        std::vector<int> clicks; // item indexes; -1 outside the menu
        int result;
    } cases[] = {
        {"a click on an item", {3}, 13},
        {"a greyed item keeps the menu open", {1, 0}, 11},
        {"a separator keeps the menu open", {2, 3}, 13},
        {"outside", {-1}, 0},
    };
    for (const Case& c : cases) {
        backend.queueCall([&] {
            for (int i : c.clicks)
                click(i < 0 ? Point{600, 400} : itemCentre(i));
        });
        log.clear();
        EXPECT_EQ(open(), c.result) << c.what;
        run();
        // The press that dismissed the menu went no further.
        EXPECT_EQ(log.joined().find("frame.down"), std::string::npos) << c.what << log.joined();
    }
}

TEST_F(Menus, ThePointerLightsTheItemUnderIt) {
    std::vector<int> lit;
    backend.queueCall([&] {
        lit.push_back(menu.highlighted());
        for (Point p : {itemCentre(3), itemCentre(1), itemCentre(0), Point{600, 400}}) {
            event(InputEvent::pointer(K::MouseMove, p));
            run();
            lit.push_back(menu.highlighted());
        }
        key(0x1B);
    });
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(lit, (std::vector<int>{0, 3, -1, 0, -1}));
}

TEST_F(Menus, TheOwnerWaitsAndTheMenuStaysOnTheScreen) {
    Rect placed;
    bool ownerEnabled = true;
    backend.queueCall([&] {
        placed = menu.rect();
        ownerEnabled = frame.isEnabled();
        key(0x1B);
    });
    EXPECT_EQ(open({630, 470}), 0);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(placed.right, 640);
    EXPECT_EQ(placed.bottom, 480);
    EXPECT_EQ(placed.size(), menu.measure());
    // Wide enough for the caption, the gap and the shortcut.
    EXPECT_GT(placed.width(), 60);
    backend.queueCall([&] {
        placed = menu.rect();
        key(0x1B);
    });
    EXPECT_EQ(open({40, 30}), 0);
    EXPECT_EQ(placed.topLeft(), (Point{40, 30}));
}

TEST_F(Menus, TheStateNamesTheMenuAndItsItemsArePressedByCaption) {
    std::string state;
    backend.queueCall([&] { state = automation.stateJson(); });
    ScriptCommand press;
    press.kind = ScriptCommand::Kind::Press;
    press.text = "Exit";
    backend.queueCommand(press);
    EXPECT_EQ(open(), 13);
    EXPECT_NE(
        state.find("\"modal\":{\"kind\":\"menu\",\"title\":\"\",\"text\":\"Open\\nGreyed\\nExit\","
                   "\"items\":[{\"text\":\"Open\",\"enabled\":true},"
                   "{\"text\":\"Greyed\",\"enabled\":false},{\"separator\":true},"
                   "{\"text\":\"Exit\",\"enabled\":true}],\"highlighted\":\"Open\"}"),
        std::string::npos)
        << state;
    // A greyed item cannot be pressed: the script fails and the menu stays.
    std::vector<std::string> errors;
    backend.setErrorSink([&](const std::string& e) { errors.push_back(e); });
    press.text = "Greyed";
    backend.queueCommand(press);
    key(0x1B);
    EXPECT_EQ(open(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("press Greyed"), std::string::npos) << errors[0];
}

TEST(MenuItemText, CaptionShortcutAndMnemonic) {
    struct Case {
        const char* text;
        const char* caption;
        const char* shortcut;
        char32_t mnemonic;
    } cases[] = {
        {"&Close\tAlt+F4", "Close", "Alt+F4", 'c'},
        {"Ma&ximize", "Maximize", "", 'x'},
        {"Save && Quit", "Save & Quit", "", 0},
        {"&&Not && &Here", "&Not & Here", "", 'h'},
        {"&Άνοιγμα", "Άνοιγμα", "", U'Ά'},
        {"Trailing&", "Trailing&", "", 0},
        {"", "", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuItemCaption(c.text), c.caption) << c.text;
        EXPECT_EQ(menuItemShortcut(c.text), c.shortcut) << c.text;
        EXPECT_EQ(menuItemMnemonic(c.text), c.mnemonic) << c.text;
    }
}

TEST_F(Menus, AnEmptyMenuDoesNotOpen) {
    EXPECT_EQ(menu.track(ui, &frame, {0, 0}, {}), 0);
    EXPECT_FALSE(menu.exists());
    EXPECT_TRUE(frame.isEnabled());
}

class Tracking : public UiTest {
protected:
    Probe frame{"frame", log};
    void SetUp() override {
        ASSERT_TRUE(frame.createTopLevel(ui, {100, 100, 400, 300}, kStyleVisible | kStyleCaption));
        run();
    }
    void key(int k) {
        event(InputEvent::keyEvent(K::KeyDown, k));
        event(InputEvent::keyEvent(K::KeyUp, k));
    }
};

TEST_F(Tracking, ArrowsMoveOrSizeEnterKeepsEscapePutsBack) {
    struct Case {
        const char* what;
        KeyboardTrack how;
        std::vector<int> keys;
        bool kept;
        Rect after;
    } cases[] = {
        {"move left and down",
         KeyboardTrack::Move,
         {0x25, 0x28, 0x28, 0x0D},
         true,
         {92, 116, 392, 316}},
        {"move, then Escape", KeyboardTrack::Move, {0x27, 0x27, 0x1B}, false, {100, 100, 400, 300}},
        {"size: right and bottom edges",
         KeyboardTrack::Size,
         {0x27, 0x26, 0x0D},
         true,
         {100, 100, 408, 292}},
        {"size stops at the minimum",
         KeyboardTrack::Size,
         std::vector<int>(40, 0x25),
         true,
         {100, 100, 200, 300}},
        {"other keys do nothing", KeyboardTrack::Move, {'A', 0x0D}, true, {100, 100, 400, 300}},
    };
    for (const Case& c : cases) {
        frame.move({100, 100, 400, 300});
        for (int k : c.keys)
            key(k);
        if (c.keys.back() != 0x0D && c.keys.back() != 0x1B)
            key(0x0D);
        EXPECT_EQ(trackWindowByKeyboard(frame, c.how, {100, 50}), c.kept) << c.what;
        EXPECT_EQ(frame.rect(), c.after) << c.what;
        EXPECT_TRUE(frame.isEnabled()) << c.what;
    }
}

TEST_F(Tracking, AClickKeepsThePlace) {
    key(0x27);
    click({5, 5});
    EXPECT_TRUE(trackWindowByKeyboard(frame, KeyboardTrack::Move));
    EXPECT_EQ(frame.rect(), (Rect{108, 100, 408, 300}));
}

} // namespace uitest
