// The intro and the main menu on the sample disc, through the headless
// backend and its virtual clock: what only a walk down the screen stack
// shows (coming back to the intro, coming back to the menu).

#include "platform/backend/headless/headless_backend.h"
#include "platform/base/profile.h"
#include "platform/media/media_library.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "screens/compare/intro_video.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "shell/main_frame.h"
#include "shell/main_menu.h"
#include "shell/religion_app.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using platform::InputEvent;

// A screen above the menu that shows a slide of its own, as the areas do.
class PublishingScreen : public CContextWindow {
public:
    bool CreateContext(const CContextParam&) override {
        auto& app = dynamic_cast<CReligionApp&>(CShellMainFrame::Instance()->App());
        app.currentSlideName = "bu_e_1";
        app.currentSlideNumber = 3;
        return CreateChild({}, 0, {0, 0, 640, 480}, 0);
    }
};

struct Rig {
    Rig() {
        RegisterIntroScreens();
        RegisterMainMenuScreens();
        RegisterContext<PublishingScreen>("TestPublishing");
        std::string disc = RELIGION_SAMPLE_DISC;
        EXPECT_TRUE(LoadPathMap(disc + "/path.inf", disc, disc));
        EXPECT_EQ(platform::mediaLibraryStart(), 0);
    }
    ~Rig() {
        frame.reset();
        platform::mediaLibraryStop();
    }
    bool open() {
        frame = std::make_unique<platform::OwnedWindow<CMainFrame>>(ui, app, "CIntroVideo");
        if (!frame->CreateFrameWindow(CMainFrame::kResourceId, platform::kStyleCaption))
            return false;
        frame->ShowFrame();
        ui.settle();
        return true;
    }
    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (CContextWindow* c : frame->Contexts())
            names.push_back(c->ContextClass());
        return names;
    }
    CIntroVideo* intro() const { return dynamic_cast<CIntroVideo*>(frame->Contexts().front()); }
    void click(platform::Point p) {
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, p));
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, p));
        ui.runFor(10);
    }

    testsupport::TempDir dir;
    platform::HeadlessBackend backend{{640, 480}};
    platform::WindowSystem ui{backend};
    platform::Profile profile{dir / "p.ini"};
    CShellServices services{&profile};
    CReligionApp app{services, nullptr};
    std::unique_ptr<CMainFrame> frame;
};

using Stack = std::vector<std::string>;

TEST(IntroVideo, ComingBackPlaysAgainAndWaitsForAClick) {
    Rig rig;
    ASSERT_TRUE(rig.open());
    ASSERT_NE(rig.intro()->Video(), nullptr);
    rig.ui.runFor(5010);
    ASSERT_EQ(rig.stack(), (Stack{"CIntroVideo", "CMainMenu"}));
    // Covered, the intro keeps no video open.
    EXPECT_EQ(rig.intro()->Video(), nullptr);
    EXPECT_FALSE(rig.intro()->isShown());

    EXPECT_TRUE(rig.frame->GoBackTo("CIntroVideo"));
    ASSERT_EQ(rig.stack(), (Stack{"CIntroVideo"}));
    ASSERT_NE(rig.intro()->Video(), nullptr);
    char mode[32] = {};
    rig.intro()->Video()->GetMode(mode, sizeof mode);
    EXPECT_STREQ(mode, "playing");
    rig.ui.runFor(20000);
    EXPECT_EQ(rig.stack(), (Stack{"CIntroVideo"})) << "no second skip timer";

    rig.click({20, 400}); // beside the video, inside the intro
    EXPECT_EQ(rig.stack(), (Stack{"CIntroVideo", "CMainMenu"}));
}

TEST(MainMenu, PublishesBlankWhenMadeNotWhenComingBack) {
    Rig rig;
    ASSERT_TRUE(rig.open());
    rig.app.currentSlideName = "before";
    rig.app.currentSlideNumber = 9;
    rig.click({320, 240});
    ASSERT_EQ(rig.stack(), (Stack{"CIntroVideo", "CMainMenu"}));
    EXPECT_EQ(rig.app.currentSlideName, "blank");
    EXPECT_EQ(rig.app.currentSlideNumber, 1);

    ASSERT_TRUE(CContextWindow::SwitchTo("TestPublishing"));
    EXPECT_TRUE(rig.frame->GoBackTo("CMainMenu"));
    ASSERT_EQ(rig.stack(), (Stack{"CIntroVideo", "CMainMenu"}));
    EXPECT_EQ(rig.app.currentSlideName, "bu_e_1");
    EXPECT_EQ(rig.app.currentSlideNumber, 3);
    // The same menu, with its buttons.
    auto* menu = dynamic_cast<CMainMenu*>(rig.frame->GetCurrentContext());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isShown());
    EXPECT_NE(menu->Button(CMainMenu::kExit), nullptr);
}

// Each button's command, with a selection left by an earlier comparison:
// ASPECTS and CONTEMP start their areas afresh, the others keep it. None of
// the areas' screens is registered here, so every push fails.
TEST(MainMenu, OnlyAspectsAndContempResetTheSelection) {
    Rig rig;
    ASSERT_TRUE(rig.open());
    rig.click({320, 240});
    auto* menu = dynamic_cast<CMainMenu*>(rig.frame->GetCurrentContext());
    ASSERT_NE(menu, nullptr);
    struct Case {
        int command;
        bool resets;
    };
    const Case cases[] = {{CMainMenu::kVisit, false},
                          {CMainMenu::kQuiz, false},
                          {CMainMenu::kTutorial, false},
                          {CMainMenu::kIndex, false},
                          {6, false},
                          {CMainMenu::kAspects, true},
                          {CMainMenu::kContemp, true}};
    for (const Case& c : cases) {
        CReligionApp& a = rig.app;
        a.religion = 3, a.religion2 = 5, a.theme = 2, a.issue = 4, a.slide = 6, a.slide2 = 7;
        EXPECT_EQ(menu->send({platform::kMsgCommand, platform::makeParam(uint16_t(c.command), 0)}),
                  1);
        std::vector<int> now{a.religion, a.religion2, a.theme, a.issue, a.slide, a.slide2};
        std::vector<int> expected =
            c.resets ? std::vector<int>{0, 0, 0, 0, 1, 1} : std::vector<int>{3, 5, 2, 4, 6, 7};
        EXPECT_EQ(now, expected) << "command " << c.command;
        EXPECT_EQ(rig.stack(), (Stack{"CIntroVideo", "CMainMenu"}));
    }
}

TEST(MainMenu, WithoutItsLayoutThePushFailsAndTheIntroStays) {
    Rig rig;
    std::string disc = RELIGION_SAMPLE_DISC;
    // A folder whose map sends layouts nowhere.
    testsupport::TempDir empty;
    ASSERT_TRUE(LoadPathMap(disc + "/path.inf", empty.path().string(), empty.path().string()));
    ASSERT_TRUE(rig.open());
    rig.app.currentSlideName = "before";
    rig.ui.runFor(5010);
    EXPECT_EQ(rig.stack(), (Stack{"CIntroVideo"}));
    EXPECT_EQ(rig.app.currentSlideName, "blank") << "published whatever the outcome";
}

} // namespace
