// A dialog's button from its layout, and the standard button that stands in
// when the layout lacks its pictures: either way one button answers clicks.

#include "control_fixture.h"
#include "platform/ui/owned_window.h"
#include "toolkit/dialog_button.h"

namespace controltest {
namespace {

constexpr int kId = 32769;
const Rect kPlace{50, 50, 117, 74};
const Point kCentre{83, 62};

class DialogButton : public ControlTest {
protected:
    void click() {
        move(kCentre);
        down(kCentre);
        up(kCentre);
        run();
    }
    bool heardOk() const {
        for (const Heard& h : screen.heard)
            if (h.message == kMsgCommand && h.id == kId)
                return true;
        return false;
    }

    CCUILayout layout;
    platform::OwnedWindow<CCUIButton> drawn{&layout};
    platform::OwnedWindow<Button> standard;
};

TEST_F(DialogButton, DrawnFromTheLayoutWhenItHasThePictures) {
    ASSERT_TRUE(
        loadLayout(layout, coordinatePicture(256, 64),
                   {CCUIRect("OK", {10, 10, 77, 34}), CCUIRect("OK_HI", {80, 10, 147, 34})}));
    ASSERT_TRUE(PlaceDialogButton(drawn, standard, screen, kId, "OK", "OK_HI", nullptr, nullptr,
                                  "OK", kPlace));
    EXPECT_TRUE(drawn.exists());
    EXPECT_FALSE(standard.exists());
    EXPECT_EQ(drawn.rect(), kPlace);
    click();
    EXPECT_TRUE(heardOk());
}

// A layout that failed to load, and one without the button's names.
TEST_F(DialogButton, StandardButtonStandsInWithoutThePictures) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "layout without OK" : "no layout");
        screen.heard.clear();
        if (loaded) {
            ASSERT_TRUE(loadLayout(layout, coordinatePicture(64, 64),
                                   {CCUIRect("CANCEL", {0, 0, 20, 20})}));
        }
        ASSERT_TRUE(PlaceDialogButton(drawn, standard, screen, kId, "OK", "OK_HI", nullptr, nullptr,
                                      "OK", kPlace));
        EXPECT_FALSE(drawn.exists());
        ASSERT_TRUE(standard.exists());
        EXPECT_EQ(standard.rect(), kPlace);
        EXPECT_EQ(standard.text(), "OK");
        click();
        EXPECT_TRUE(heardOk());
        standard.destroy();
    }
}

} // namespace
} // namespace controltest
