// The standard controls driven by input through the headless backend.

#include "platform/ui/dialog_units.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/progress_bar.h"
#include "ui_fixture.h"

namespace uitest {

class Controls : public UiTest {
protected:
    Probe frame{"frame", log};
    void SetUp() override {
        ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        ui.setMainWindow(&frame);
        frame.command = [this](const Command& c) {
            log.add("cmd" + std::to_string(c.id) + ":" + std::to_string(c.code));
            return true;
        };
    }
    void key(int k, char32_t ch = 0) {
        event(InputEvent::keyEvent(InputEvent::Kind::KeyDown, k));
        if (ch)
            event(InputEvent::character(ch));
        event(InputEvent::keyEvent(InputEvent::Kind::KeyUp, k));
    }
    void type(std::u32string s) {
        for (char32_t c : s)
            event(InputEvent::character(c));
    }
    // Only the commands of the log.
    std::string commands() const {
        std::string out;
        for (const auto& l : log.lines)
            if (l.rfind("cmd", 0) == 0)
                out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

TEST_F(Controls, ListBoxClicksAndDoubleClicksNotifyTheParent) {
    platform::OwnedWindow<ListBox> list;
    ASSERT_TRUE(list.createList(frame, 7, {100, 100, 300, 300}));
    for (const char* s : {"Χριστιανισμός", "Ισλάμ", "Ιουδαϊσμός", "Βουδισμός"})
        list.addString(s);
    EXPECT_EQ(list.currentSelection(), -1);
    int h = list.itemHeight();
    Point second = list.clientToScreen({10, h + h / 2});
    click(second);
    click(second); // the same line again: no new selection change
    event(InputEvent::pointer(InputEvent::Kind::MouseDown, list.clientToScreen({10, h / 2})));
    event(InputEvent::pointer(InputEvent::Kind::MouseUp, list.clientToScreen({10, h / 2})));
    event(InputEvent::pointer(InputEvent::Kind::DoubleClick, list.clientToScreen({10, h / 2})));
    event(InputEvent::pointer(InputEvent::Kind::MouseUp, list.clientToScreen({10, h / 2})));
    click(list.clientToScreen({10, 5 * h})); // below the last line: nothing
    run();
    EXPECT_EQ(commands(), "cmd7:1 cmd7:1 cmd7:2");
    EXPECT_EQ(list.currentSelection(), 0);
    EXPECT_TRUE(list.hasFocus());
    // A list without the notify style keeps quiet.
    platform::OwnedWindow<ListBox> quiet;
    ASSERT_TRUE(quiet.createList(frame, 8, {350, 100, 500, 300}, kStyleVisible));
    quiet.addString("a");
    log.clear();
    click(quiet.clientToScreen({5, 2}));
    run();
    EXPECT_EQ(quiet.currentSelection(), 0);
    EXPECT_EQ(commands(), "");
}

TEST_F(Controls, ListBoxKeyboardAndWheelMoveThroughLongLists) {
    platform::OwnedWindow<ListBox> list;
    ASSERT_TRUE(list.createList(frame, 7, {10, 10, 200, 10 + 5 * 16 + 2}));
    for (int i = 0; i < 30; ++i)
        list.addString("line " + std::to_string(i));
    int page = list.visibleLines();
    ASSERT_GE(page, 3);
    list.setFocus();
    struct Step {
        int key;
        int selection;
    } steps[] = {
        {0x28, 0},               // Down with nothing selected takes the top line
        {0x28, 1},               // Down
        {0x26, 0},               // Up
        {0x26, 0},               // Up at the top stays
        {0x22, page - 1},        // PageDown moves a page less one line
        {0x22, 2 * (page - 1)},  //
        {0x23, 29},              // End
        {0x22, 29},              // PageDown at the end stays
        {0x21, 29 - (page - 1)}, // PageUp
        {0x24, 0},               // Home
    };
    for (const Step& s : steps) {
        key(s.key);
        run();
        EXPECT_EQ(list.currentSelection(), s.selection) << "key " << s.key;
        EXPECT_GE(list.currentSelection(), list.topIndex()) << "the selection stays in view";
        EXPECT_LT(list.currentSelection(), list.topIndex() + page);
    }
    EXPECT_TRUE(list.hasScrollBar(kScrollBarVertical));
    event([&] {
        InputEvent e = InputEvent::pointer(InputEvent::Kind::Wheel, list.clientToScreen({5, 5}));
        e.wheelDelta = -120;
        return e;
    }());
    run();
    EXPECT_EQ(list.topIndex(), 3) << "one notch scrolls three lines";
    EXPECT_EQ(list.scrollInfo(kScrollBarVertical).pos, 3);
}

TEST_F(Controls, ListBoxLinesAreEditedAndTheHeightIsWholeLinesUnlessAsked) {
    platform::OwnedWindow<ListBox> whole, exact;
    ASSERT_TRUE(whole.createList(frame, 1, {10, 10, 200, 10 + 3 * whole.itemHeight() + 9}));
    ASSERT_TRUE(exact.createList(frame, 2, {210, 10, 400, 10 + 3 * exact.itemHeight() + 9},
                                 kStyleVisible | kListBoxNoIntegralHeight));
    EXPECT_EQ(whole.clientRect().height(), 3 * whole.itemHeight());
    EXPECT_EQ(exact.clientRect().height(), 3 * exact.itemHeight() + 7);

    EXPECT_EQ(whole.addString("b"), 0);
    EXPECT_EQ(whole.insertString(0, "a"), 0);
    EXPECT_EQ(whole.insertString(-1, "d"), 2);
    EXPECT_EQ(whole.insertString(2, "c"), 2);
    EXPECT_EQ(whole.insertString(9, "x"), -1);
    ASSERT_TRUE(whole.setCurrentSelection(2));
    EXPECT_EQ(whole.insertString(0, "0"), 0);
    EXPECT_EQ(whole.currentSelection(), 3) << "the selected line moves with its text";
    EXPECT_EQ(whole.getText(3), "c");
    EXPECT_TRUE(whole.setItemText(3, "γ"));
    EXPECT_EQ(whole.getText(3), "γ");
    EXPECT_EQ(whole.deleteString(3), 4);
    EXPECT_EQ(whole.currentSelection(), -1);
    EXPECT_EQ(whole.deleteString(4), -1);
    EXPECT_EQ(whole.getText(7), "");
    EXPECT_FALSE(whole.setCurrentSelection(4));
    EXPECT_TRUE(whole.setCurrentSelection(-1));
    EXPECT_EQ(whole.findString("D"), 3);
}

TEST_F(Controls, ListBoxBarsStayDisabledWhenAskedAndScrollSideways) {
    platform::OwnedWindow<ListBox> list;
    ASSERT_TRUE(list.createList(frame, 1, {10, 10, 200, 120},
                                kStyleVisible | kStyleVScroll | kStyleHScroll |
                                    kListBoxDisableNoScroll | kListBoxNoIntegralHeight));
    list.addString("short");
    EXPECT_TRUE(list.hasScrollBar(kScrollBarVertical));
    EXPECT_FALSE(list.isScrollBarEnabled(kScrollBarVertical));
    list.setHorizontalExtent(600);
    EXPECT_TRUE(list.isScrollBarEnabled(kScrollBarHorizontal));
    list.send({kMsgHScroll, makeParam(kScrollPageDown, 0)});
    EXPECT_EQ(list.horizontalOffset(), list.clientRect().width());
    list.send({kMsgHScroll, makeParam(kScrollThumbPosition, 5000)});
    EXPECT_EQ(list.horizontalOffset(), 600 - list.clientRect().width());
}

TEST_F(Controls, EditTakesTypingCaretKeysAndDeletion) {
    platform::OwnedWindow<Edit> edit;
    ASSERT_TRUE(edit.createEdit(frame, 9, {10, 10, 200, 32}, "old"));
    edit.setFocus();
    EXPECT_EQ(edit.selectionStart(), 0);
    EXPECT_EQ(edit.selectionEnd(), 3) << "focus selects the text";
    type(U"Νέος");   // replaces the selection
    key(0x24);       // Home
    key(0x2E);       // Delete: "έος"
    key(0x23);       // End
    key(0x08, 0x08); // Backspace: "έο"
    key(0x25);       // Left
    type(U"x");      // "έxο"
    key(0x0D, 0x0D); // Enter is not text
    run();
    EXPECT_EQ(edit.text(), "έxο");
    EXPECT_EQ(edit.caret(), 2);
    int changes = 0;
    for (const auto& l : log.lines)
        changes += l == "cmd9:768";
    EXPECT_EQ(changes, 7) << log.joined();
    // A click places the caret; a drag selects.
    edit.setText("abcdef");
    Point left = edit.clientToScreen({1, 10});
    Point right = edit.clientToScreen({190, 10});
    event(InputEvent::pointer(InputEvent::Kind::MouseDown, left));
    event(InputEvent::pointer(InputEvent::Kind::MouseMove, right));
    event(InputEvent::pointer(InputEvent::Kind::MouseUp, right));
    type(U"Z");
    run();
    EXPECT_EQ(edit.text(), "Z");
}

TEST_F(Controls, ReadOnlyEditAndLimitKeepTheText) {
    platform::OwnedWindow<Edit> ro, limited;
    ASSERT_TRUE(
        ro.createEdit(frame, 1, {10, 10, 200, 32}, "κείμενο", kStyleVisible | kEditReadOnly));
    ASSERT_TRUE(limited.createEdit(frame, 2, {10, 40, 200, 62}));
    limited.setLimit(3);
    ro.setFocus();
    type(U"x");
    key(0x08, 0x08);
    key(0x2E);
    run();
    EXPECT_EQ(ro.text(), "κείμενο");
    limited.setFocus();
    type(U"abcdef");
    run();
    EXPECT_EQ(limited.text(), "abc");
}

TEST_F(Controls, ProgressBarKeepsItsPositionInItsRange) {
    platform::OwnedWindow<ProgressBar> bar;
    ASSERT_TRUE(bar.createProgress(frame, 1, {0, 0, 104, 20}));
    bar.setRange(0, 4);
    EXPECT_EQ(bar.setPos(2), 0);
    EXPECT_EQ(bar.filledWidth(), 50);
    bar.setPos(9);
    EXPECT_EQ(bar.pos(), 4);
    EXPECT_EQ(bar.filledWidth(), 100);
    bar.setRange(5, 5); // empty: taken as 0 to 1
    EXPECT_EQ(bar.high(), 1);
    EXPECT_EQ(bar.pos(), 1);
    bar.setRange(0, 10);
    bar.setStep(4);
    bar.setPos(8);
    bar.stepIt();
    EXPECT_EQ(bar.pos(), 2) << "stepping past the end wraps";
}

TEST(DialogUnits, ConvertThroughTheFontsAverageWidthAndHeight) {
    DialogUnits u{6, 13};
    EXPECT_EQ(u.toPixels(Rect{7, 7, 57, 21}), (Rect{11, 11, 86, 34}));
    EXPECT_EQ(u.toPixelsX(-3), -5);
    DialogUnits standard = DialogUnits::standard();
    ASSERT_TRUE(dialogFont());
    EXPECT_EQ(standard.baseY, dialogFont()->metrics().height);
    // An 8-point font at 96 dpi is about 11 pixels high with a 5 to 7 pixel average width.
    EXPECT_GE(standard.baseX, 5);
    EXPECT_LE(standard.baseX, 7);
}

TEST_F(Controls, ModelessFormIsCentredAndLeavesTheProgramRunning) {
    platform::OwnedWindow<Form> progress;
    ASSERT_TRUE(progress.createForm(ui, &frame, {300, 80}));
    EXPECT_EQ(progress.rect(), (Rect{170, 200, 470, 280}))
        << "captionless: the client is the window";
    EXPECT_TRUE(progress.isShown());
    EXPECT_TRUE(frame.isEnabled()) << "not modal";
    platform::OwnedWindow<ProgressBar> bar;
    ASSERT_TRUE(bar.createProgress(progress, 1, {10, 50, 290, 70}));
    bar.setPos(50);
    run();
    platform::OwnedWindow<Form> captioned;
    ASSERT_TRUE(captioned.createForm(ui, nullptr, {200, 100}, "Φόρτωση"));
    EXPECT_EQ(captioned.clientRect(), (Rect{0, 0, 200, 100}));
    // The bar's blocks show on screen, in the form's middle.
    Point p = bar.clientToScreen({4, 10});
    EXPECT_EQ(backend.framebuffer().pixel(p.x, p.y), pixelOf(rgb(0, 0, 128)));
}

} // namespace uitest
