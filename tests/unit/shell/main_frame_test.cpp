// The main frame and its screen stack through the headless backend: full
// screen and F4, what is written on close, placing and scrolling the screen
// on view, pushing and going back, and the device reports.

#include "frame_rig.h"
#include "platform/backend/keys.h"

#include <gtest/gtest.h>

using namespace framerig;
using platform::Rect;

TEST(MainFrame, OpensFullScreenWithTheScreenCentred) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    EXPECT_TRUE(rig.frame->IsFullScreen());
    EXPECT_TRUE(rig.backend.isFullScreen());
    EXPECT_EQ(CShellMainFrame::Instance(), rig.frame.get());
    EXPECT_EQ(rig.ui.mainWindow(), rig.frame.get());
    EXPECT_EQ(rig.frame->clientScreenRect(), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(rig.current()->rect(), (Rect{192, 144, 832, 624}));
    EXPECT_TRUE(rig.current()->isShown());
    EXPECT_FALSE(rig.frame->hasScrollBar(platform::kScrollBarHorizontal));
    EXPECT_FALSE(rig.frame->hasScrollBar(platform::kScrollBarVertical));
    // Going full screen from the default placement wrote that placement.
    EXPECT_EQ(rig.setting("Position"), "125,75,899,675,0,0");
    EXPECT_TRUE(rig.messages.shown.empty());
    // The frame's palette master is the program's, with the program palette.
    EXPECT_EQ(CPaletteMaster::Instance(), &rig.frame->PaletteMaster());
    EXPECT_EQ(rig.frame->PaletteMaster().GetMode(), CPaletteMaster::kFixed);
    const auto& menu = rig.frame->SystemMenu();
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.back().id, 57664);
    EXPECT_EQ(menu.back().text, "&About...");
    rig.frame->send({platform::kMsgCommand, platform::makeParam(57664, 0)});
    EXPECT_EQ(rig.app.calls, (std::vector<std::string>{"about"}));
}

TEST(MainFrame, F4TogglesAndCarriesTheWindowedPlacement) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.profile.write("Main", "Full Screen", "0"));
    ASSERT_TRUE(rig.profile.write("Main", "Position", "100,50,700,550,0"));
    ASSERT_TRUE(rig.open());
    // Opens full screen all the same; the stored placement waits for F4.
    EXPECT_TRUE(rig.frame->IsFullScreen());
    EXPECT_EQ(rig.setting("Position"), "100,50,700,550,0,0");

    rig.key(platform::kKeyF4);
    EXPECT_FALSE(rig.frame->IsFullScreen());
    EXPECT_FALSE(rig.backend.isFullScreen());
    EXPECT_EQ(rig.frame->rect(), (Rect{100, 50, 700, 550}));
    // A client of 594 × 476 is too narrow for the screen: bars, and the
    // screen at the left edge.
    EXPECT_TRUE(rig.frame->hasScrollBar(platform::kScrollBarHorizontal));
    EXPECT_EQ(rig.current()->rect().left, 0);

    rig.frame->move({10, 20, 900, 700});
    rig.key(platform::kKeyF4);
    EXPECT_TRUE(rig.frame->IsFullScreen());
    EXPECT_EQ(rig.setting("Position"), "10,20,900,700,0,0");
    EXPECT_EQ(rig.frame->clientScreenRect(), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(rig.current()->rect(), (Rect{192, 144, 832, 624}));

    rig.key(platform::kKeyF4);
    EXPECT_EQ(rig.frame->rect(), (Rect{10, 20, 900, 700}));
}

TEST(MainFrame, ClosingWritesTheStateItIsIn) {
    {
        Rig rig({1024, 768});
        ASSERT_TRUE(rig.profile.write("Main", "Position", "1,2,3,4,0"));
        ASSERT_TRUE(rig.open());
        ASSERT_TRUE(rig.profile.write("Main", "Position", "untouched"));
        rig.frame->destroy();
        EXPECT_EQ(rig.setting("Full Screen"), "1");
        EXPECT_EQ(rig.setting("Position"), "untouched");
    }
    {
        Rig rig({1024, 768});
        // Stored maximised: F4 gives a maximised window below its caption.
        ASSERT_TRUE(rig.profile.write("Main", "Position", "30,40,630,520,1"));
        ASSERT_TRUE(rig.open());
        rig.key(platform::kKeyF4);
        ASSERT_FALSE(rig.frame->IsFullScreen());
        EXPECT_TRUE(rig.frame->IsMaximized());
        EXPECT_EQ(rig.frame->clientScreenRect(), (Rect{0, 18, 1024, 768}));
        rig.frame->send({platform::kMsgClose});
        EXPECT_FALSE(rig.frame->exists());
        EXPECT_EQ(rig.setting("Full Screen"), "0");
        EXPECT_EQ(rig.setting("Position"), "30,40,630,520,1");
    }
}

TEST(MainFrame, MinimisedWhenAnotherProgramTakesOverFullScreen) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    rig.backend.queueEvent(platform::InputEvent::of(platform::InputEvent::Kind::Deactivate));
    rig.ui.runFor(10);
    EXPECT_TRUE(rig.frame->IsMinimized());
    EXPECT_FALSE(rig.frame->SetFullScreen(false));
    EXPECT_TRUE(rig.frame->IsFullScreen());
    rig.backend.queueEvent(platform::InputEvent::of(platform::InputEvent::Kind::Activate));
    rig.ui.runFor(10);
    EXPECT_FALSE(rig.frame->IsMinimized());
    EXPECT_TRUE(rig.frame->SetFullScreen(false));
}

TEST(MainFrame, SmallDesktopScrollsTheScreenWindow) {
    Rig rig({400, 300});
    ASSERT_TRUE(rig.open());
    using platform::kScrollBarHorizontal;
    using platform::kScrollBarVertical;
    EXPECT_TRUE(rig.frame->hasScrollBar(kScrollBarHorizontal));
    EXPECT_TRUE(rig.frame->hasScrollBar(kScrollBarVertical));
    EXPECT_EQ(rig.frame->clientRect(), (Rect{0, 0, 384, 284}));
    EXPECT_EQ(rig.current()->rect(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(rig.frame->scrollInfo(kScrollBarHorizontal).max, 639);

    auto scroll = [&](uint32_t msg, int code, int pos) {
        rig.frame->send({msg, platform::makeParam(uint16_t(code), uint16_t(pos))});
    };
    scroll(platform::kMsgHScroll, platform::kScrollThumbTrack, 100);
    scroll(platform::kMsgVScroll, platform::kScrollLineDown, 0);
    EXPECT_EQ(rig.current()->rect(), (Rect{-100, -1, 540, 479}));
    scroll(platform::kMsgHScroll, platform::kScrollBottom, 0);
    scroll(platform::kMsgVScroll, platform::kScrollPageDown, 0);
    EXPECT_EQ(rig.frame->scrollInfo(kScrollBarHorizontal).pos, 640 - 384);
    EXPECT_EQ(rig.frame->scrollInfo(kScrollBarVertical).pos, 285 - 284 + 196 - 1);
    EXPECT_EQ(rig.current()->rect().topLeft(), (platform::Point{-256, -196}));
    // Placing again keeps the scrolled position.
    rig.frame->RecalcLayout();
    EXPECT_EQ(rig.current()->rect().topLeft(), (platform::Point{-256, -196}));
}

TEST(MainFrame, FailedPushLeavesTheScreenOnViewAndSaysSoOnce) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    CContextWindow* before = rig.current();
    EXPECT_FALSE(CContextWindow::SwitchTo("TestFailing"));
    EXPECT_EQ(rig.messages.shown, (std::vector<std::string>{CShellMainFrame::kLowResources}));
    EXPECT_EQ(events(), (std::vector<std::string>{"delete 1"})); // never had a window
    EXPECT_EQ(rig.current(), before);
    EXPECT_TRUE(before->isShown());
    EXPECT_EQ(rig.frame->Contexts().size(), 1u);

    EXPECT_FALSE(CContextWindow::SwitchTo("CNotBuiltYet"));
    EXPECT_EQ(rig.messages.shown.size(), 2u);
    EXPECT_EQ(rig.current(), before);
}

TEST(MainFrame, FailedFirstScreenFailsCreation) {
    Rig rig({640, 480});
    EXPECT_FALSE(rig.open("CNotBuiltYet"));
    EXPECT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_FALSE(rig.frame->exists());
}

TEST(MainFrame, GoingBackPopsToTheNearestOfTheClass) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open("TestMainMenu"));                                    // 0
    for (const char* c : {"TestPage", "TestSubMenu", "TestPage", "TestPage"}) // 1 .. 4
        ASSERT_TRUE(CContextWindow::SwitchTo(c));
    EXPECT_EQ(events(), (std::vector<std::string>{"deactivate 0", "deactivate 1", "deactivate 2",
                                                  "deactivate 3"}));
    EXPECT_FALSE(rig.frame->Contexts()[3]->isVisible());
    events().clear();

    // The sub-menu derives from the main menu and is the nearest. The popped
    // screens' windows go at once, their objects once the loop runs again.
    EXPECT_TRUE(rig.frame->GoBackTo("TestMainMenu"));
    EXPECT_EQ(events(),
              (std::vector<std::string>{"destroy 3", "destroy 4", "reactivate 2 of 3 current"}));
    rig.ui.settle();
    EXPECT_EQ(events(),
              (std::vector<std::string>{"destroy 3", "destroy 4", "reactivate 2 of 3 current",
                                        "delete 3", "delete 4"}));
    EXPECT_EQ(rig.current()->ContextClass(), "TestSubMenu");
    EXPECT_TRUE(rig.current()->isShown());
    events().clear();

    EXPECT_FALSE(rig.frame->GoBackTo("TestNothing"));
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(rig.frame->Contexts().size(), 3u);

    EXPECT_TRUE(rig.frame->GoBackTo("TestMainMenu"));
    EXPECT_EQ(rig.current()->ContextClass(), "TestMainMenu");
    events().clear();
    // Nothing below the main menu on view.
    EXPECT_FALSE(rig.frame->GoBackTo("TestMainMenu"));
    CContextWindow::GoBack();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(rig.frame->Contexts().size(), 1u);
}

TEST(MainFrame, GoBackAnswersWithTheReactivation) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(rig.frame->CreateContext("TestPage", 7, false));
    ASSERT_TRUE(rig.frame->CreateContext("TestPage", {}, false));
    EXPECT_FALSE(rig.frame->GoBackTo({})); // screen 1 refuses, but is on view
    EXPECT_EQ(rig.frame->Contexts().size(), 2u);
    EXPECT_TRUE(rig.frame->GoBackTo({}));
    EXPECT_EQ(rig.frame->Contexts().size(), 1u);
}

TEST(MainFrame, KeepingThePreviousScreenVisible) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    CContextWindow* first = rig.current();
    ASSERT_TRUE(rig.frame->CreateContext("TestPage", {}, true));
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(events().empty());
}

TEST(MainFrame, DeletingTheFrameDeletesEveryScreenAfterItsWindow) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(CContextWindow::SwitchTo("TestPage"));
    events().clear();
    rig.frame.reset();
    EXPECT_EQ(events(),
              (std::vector<std::string>{"destroy 1", "destroy 0", "delete 1", "delete 0"}));
    EXPECT_EQ(CShellMainFrame::Instance(), nullptr);
    EXPECT_FALSE(CContextWindow::SwitchTo("TestPage"));
}

TEST(MainFrame, DeviceReportsReachTheApplication) {
    Rig rig({640, 480});
    ASSERT_TRUE(rig.open());
    auto letters = [](std::string_view s) {
        uint32_t mask = 0;
        for (char c : s)
            mask |= 1u << (c - 'a');
        return mask;
    };
    // Through the event loop, as the platform reports volumes.
    platform::InputEvent volume =
        platform::InputEvent::of(platform::InputEvent::Kind::VolumeChange);
    volume.arrived = letters("g");
    volume.removed = letters("f");
    rig.backend.queueEvent(volume);
    rig.ui.runFor(10);
    EXPECT_EQ(rig.app.calls, (std::vector<std::string>{"arrived g:\\"}));
    rig.app.calls.clear();

    auto report = [&](uint32_t event, uint32_t mask, uint32_t type = platform::kDeviceTypeVolume) {
        platform::DeviceReport r{type, mask};
        return rig.frame->send({platform::kMsgDeviceChange, event, reinterpret_cast<int64_t>(&r)});
    };
    using platform::kDeviceArrival;
    using platform::kDeviceQueryRemove;
    using platform::kDeviceRemoveComplete;
    EXPECT_EQ(report(kDeviceArrival, letters("ge")), 1);
    EXPECT_EQ(report(kDeviceArrival, 0), 1);
    EXPECT_EQ(report(kDeviceArrival, letters("e"), 3), 1);
    EXPECT_EQ(report(kDeviceQueryRemove, letters("f")), 1);
    EXPECT_EQ(report(kDeviceQueryRemove, letters("ef")), 0);
    EXPECT_EQ(report(kDeviceRemoveComplete, letters("f")), 1);
    EXPECT_EQ(report(kDeviceRemoveComplete, letters("e")), 1);
    EXPECT_EQ(rig.frame->send({platform::kMsgDeviceChange, kDeviceRemoveComplete, 0}), 1);
    EXPECT_EQ(rig.app.calls,
              (std::vector<std::string>{"arrived e:\\", "arrived ", "query", "removed"}));
}
