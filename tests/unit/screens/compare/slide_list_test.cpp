// The slide list on a headless window system: where its buttons sit on a
// display of a given resolution, and how they read without the layout that
// draws them.

#include "platform/backend/headless/headless_backend.h"
#include "platform/gfx/font.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "screens/compare/slide_select.h"

#include <gtest/gtest.h>

namespace {

struct Placed {
    platform::Rect ok, cancel;
    std::string okCaption, cancelCaption;
};

// Opens the list (no content is found, so the stand-in buttons show), notes
// its buttons and cancels it.
Placed OpenList(int dpi) {
    platform::setLogicalDpi(dpi);
    platform::HeadlessBackend backend{{640, 480}};
    platform::WindowSystem ui{backend};
    platform::OwnedWindow<CSlideSelect1> dialog(1, 0);
    Placed placed;
    dialog.initHook = [&](platform::Dialog& d) {
        if (platform::Window* ok = d.findChild(CSlideSelectBase::kOk)) {
            placed.ok = ok->rect();
            placed.okCaption = ok->text();
        }
        if (platform::Window* cancel = d.findChild(CSlideSelectBase::kCancel)) {
            placed.cancel = cancel->rect();
            placed.cancelCaption = cancel->text();
        }
        d.post({platform::kMsgClose});
    };
    EXPECT_EQ(dialog.DoModal(ui, nullptr), platform::kResultCancel);
    platform::setLogicalDpi(96);
    return placed;
}

TEST(SlideList, ButtonsFollowTheDisplaysResolution) {
    struct Case {
        int dpi;
        platform::Rect ok, cancel;
    } cases[] = {
        {96, {150, 160, 217, 184}, {220, 160, 287, 184}},
        {120, {187, 200, 254, 224}, {275, 200, 342, 224}},
        {144, {225, 240, 292, 264}, {330, 240, 397, 264}},
    };
    for (const Case& c : cases) {
        const Placed placed = OpenList(c.dpi);
        EXPECT_EQ(placed.ok, c.ok) << c.dpi;
        EXPECT_EQ(placed.cancel, c.cancel) << c.dpi;
    }
}

TEST(SlideList, StandInButtonsSpeakGreek) {
    const Placed placed = OpenList(96);
    EXPECT_EQ(placed.okCaption, "Εντάξει");
    EXPECT_EQ(placed.cancelCaption, "Άκυρο");
}

} // namespace
