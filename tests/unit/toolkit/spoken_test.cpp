// What a voice says of a layout button when the focus lands on it: its label
// from the table (or its name), its caption, and its state.

#include "control_fixture.h"
#include "platform/speech/speech.h"
#include "platform/ui/list_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/spoken.h"

namespace controltest {
namespace {

class Spoken : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        std::vector<CCUIRect> rects;
        int y = 0;
        for (const char* name : {"EXIT", "CHRISTIANITY", "SELECT", "ZZ_UNLABELLED"}) {
            rects.emplace_back(name, Rect{0, y, 40, y + 20});
            rects.emplace_back(std::string(name) + "_HI", Rect{40, y, 80, y + 20});
            y += 20;
        }
        ASSERT_TRUE(loadLayout(layout, coordinatePicture(128, 128), rects));
    }
    CCUILayout layout;
};

TEST_F(Spoken, LabelCaptionAndState) {
    struct Case {
        const char* name;
        bool toggle;
        bool clicked; // pressed once with the mouse
        bool disabled;
        const char* caption;
        const char* said;
    };
    const Case cases[] = {
        {"EXIT", false, false, false, nullptr, "Έξοδος"},
        {"EXIT", false, false, true, nullptr, "Έξοδος, μη διαθέσιμο"},
        {"ZZ_UNLABELLED", false, false, false, nullptr, "ZZ_UNLABELLED"},
        {"CHRISTIANITY", true, false, false, nullptr, "Χριστιανισμός"},
        {"CHRISTIANITY", true, true, false, nullptr, "Χριστιανισμός, επιλεγμένο"},
        {"CHRISTIANITY", false, true, false, nullptr, "Χριστιανισμός"},
        {"SELECT", false, false, false, "2 από 3", "Διαφάνειες, 2 από 3"},
        // Resting on one of its looks: the button's own label, not the look's name.
        {"EXIT_HI", false, false, false, nullptr, "Έξοδος"},
    };
    for (const Case& c : cases) {
        CCUIButton b(&layout);
        const std::string name = c.name;
        const std::string pressed =
            name.ends_with("_HI") ? name.substr(0, name.size() - 3) : name + "_HI";
        ASSERT_TRUE(c.toggle ? b.CreateToggleNamed(screen, 7, c.name, pressed)
                             : b.CreateNamed(screen, 7, c.name, pressed))
            << c.name;
        if (c.caption)
            b.SetCaption(c.caption);
        if (c.clicked) {
            Point at = b.rect().center();
            down(at);
            up(at);
            run();
        }
        if (c.disabled)
            b.enable(false);
        EXPECT_EQ(FocusAnnouncement(b), c.said) << c.name;
        b.destroy();
    }
}

// A list has no label of its own: it is named as a list, with its chosen line.
TEST_F(Spoken, AListSaysItsChosenLineAndWhere) {
    platform::ListBox list;
    ASSERT_TRUE(list.createList(screen, 9, {0, 100, 100, 160}));
    EXPECT_EQ(FocusAnnouncement(list), "Λίστα, κενή");
    list.addString("Χριστιανισμός 1");
    list.addString("Ισλάμ 2");
    EXPECT_EQ(FocusAnnouncement(list), "Λίστα");
    list.setCurrentSelection(1);
    EXPECT_EQ(FocusAnnouncement(list), "Λίστα, Ισλάμ 2, 2 από 2");
    list.destroy();
}

TEST_F(Spoken, AnnounceFocusSaysItThroughTheVoice) {
    platform::Speech speech;
    ui.setSpeech(&speech);
    CCUIButton b(&layout);
    ASSERT_TRUE(b.CreateNamed(screen, 7, "EXIT", "EXIT_HI"));
    announceFocus(b);
    EXPECT_TRUE(speech.recent().empty()); // off
    speech.setEnabled(true);
    b.enable(false);
    announceFocus(b);
    EXPECT_EQ(speech.recent(), std::vector<std::string>{"Έξοδος, μη διαθέσιμο"});
    b.destroy();
    ui.setSpeech(nullptr);
}

} // namespace
} // namespace controltest
