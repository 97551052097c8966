// The tutorial on a headless frame in virtual time, watched on the media
// command interface: the narration strings each step sends, in order, the
// rotation, the pictures against the narration's clock, leaving and coming
// back, and a missing script.

#include "platform/backend/headless/headless_backend.h"
#include "platform/base/paths.h"
#include "platform/base/profile.h"
#include "platform/media/media_library.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "screens/explore/tutorial.h"
#include "shell/content_location.h"
#include "shell/context_template.h"
#include "shell/main_frame.h"
#include "shell/shell_win_app.h"
#include "support/media_fixtures.h"
#include "support/temp_dir.h"
#include "toolkit/cui_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

constexpr int kNarrationMs = 3000;

// Show 1: a picture at 1500 ms and one beyond the narration's end; show 2:
// a picture at 1500 ms with the blink; show 3: one picture.
constexpr const char* kScript = "[tutorial]\r\nshows=3\r\ndef=back\r\n"
                                "[show_1]\r\ncount=3\r\naudio=n1\r\n"
                                "pic1=0,p1,0,0\r\npic2=1500,p2,0,0\r\npic3=9000,p3,0,0\r\n"
                                "[show_2]\r\ncount=2\r\naudio=n2\r\n"
                                "pic1=0,p1,0,0\r\npic2=1500,p2,1,0\r\n"
                                "[show_3]\r\ncount=1\r\naudio=n3\r\npic1=0,p3,0,0\r\n";

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A layout with the eleven buttons and their "d" looks, the picture area and
// the number of shows in the rotation.
void writeLayout(const std::string& path, int options) {
    CuiFileContents cui;
    cui.picture = *platform::Dib::create(640, 480, 8);
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "but" + std::to_string(i);
        cui.rects.emplace_back(name, platform::Rect{10 + (i - 1) * 50, 40, 50 + (i - 1) * 50, 70});
        cui.rects.emplace_back(name + "d",
                               platform::Rect{10 + (i - 1) * 50, 0, 50 + (i - 1) * 50, 30});
    }
    cui.rects.emplace_back("show", platform::Rect{100, 100, 500, 400});
    CCUIInteger count("options", options);
    cui.items.push_back(&count);
    ASSERT_TRUE(SaveCuiFile(path, cui));
}

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTutorialScreens();
        RegisterContextTemplate();
        writeText(dir / "path.inf", "[Info]\r\nTest File=tutorial.cui\r\n[root]\r\n");
        writeLayout(dir / "tutorial.cui", 3);
        writeText(dir / "tutorial.dat", kScript);
        testsupport::MediaFixture sound;
        sound.container = "wav";
        sound.audioCodec = "pcm_u8";
        sound.audioMs = kNarrationMs;
        for (const char* n : {"n1.wav", "n2.wav", "n3.wav"})
            ASSERT_TRUE(testsupport::writeMediaFixture(dir / n, sound));
        for (const char* p : {"back", "p1", "p2", "p3"}) {
            CDib picture;
            ASSERT_TRUE(picture.Create(40, 30));
            ASSERT_TRUE(picture.SaveFile(dir / (std::string(p) + ".bmp")));
        }
        ASSERT_TRUE(LoadPathMap(dir / "path.inf", dir.str()));
        ASSERT_EQ(platform::mediaLibraryStart(), 0);
        platform::mediaSystem()->commands().setObserver([this](std::string_view command, unsigned) {
            if (command.rfind("status", 0) != 0)
                sent.emplace_back(command);
        });
    }
    void TearDown() override {
        frame.reset();
        platform::mediaLibraryStop();
    }
    void open() {
        CShellServices services;
        services.profile = &profile;
        app = std::make_unique<CShellWinApp>(services);
        frame = std::make_unique<platform::OwnedWindow<CMainFrame>>(ui, *app, "CTutorial");
        ASSERT_TRUE(frame->CreateFrameWindow(CMainFrame::kResourceId, platform::kStyleCaption));
        frame->ShowFrame();
        ui.settle();
        ASSERT_NE(tutorial(), nullptr);
    }
    CTutorial* tutorial() { return dynamic_cast<CTutorial*>(frame->GetCurrentContext()); }
    std::string path(const char* name) { return ResolveContentPath(name); }
    // The strings that start a narration.
    Strings opening(const char* wav) {
        return {"open \"" + path(wav) + "\" alias 0", "play 0 notify"};
    }
    Strings take() { return std::exchange(sent, {}); }
    Strings highlighted() {
        Strings lit;
        for (int k = 0; k < CTutorial::kButtonCount; ++k)
            if (tutorial()->Button(k).GetState() == CCUIButton::kPressed)
                lit.push_back(std::to_string(k + 1));
        return lit;
    }
    void command(int id) {
        tutorial()->postCommand(id, 0);
        ui.settle();
    }
    // Runs in steps of `step` ms until the condition holds or `limit` ms pass.
    bool runUntil(const std::function<bool()>& done, int limit, int step = 5) {
        for (int t = 0; t < limit && !done(); t += step)
            ui.runFor(step);
        return done();
    }

    testsupport::TempDir dir;
    platform::HeadlessBackend backend{{640, 480}};
    platform::WindowSystem ui{backend};
    platform::Profile profile{dir / "p.ini"};
    std::unique_ptr<CShellWinApp> app;
    std::unique_ptr<CMainFrame> frame;
    Strings sent;
};

TEST_F(TutorialTest, FirstShowStartsAfter200MsAndTheRotationWrapsAtOptions) {
    open();
    EXPECT_EQ(tutorial()->GetOptions(), 3);
    ui.runFor(199);
    EXPECT_TRUE(tutorial()->IsStartPending());
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(highlighted().empty());
    ui.runFor(1);
    EXPECT_FALSE(tutorial()->IsStartPending());
    EXPECT_EQ(take(), opening("n1.wav"));
    EXPECT_EQ(highlighted(), Strings{"1"});

    // A show button while show 1 plays: the old narration stops and closes
    // before the new one opens.
    command(CTutorial::kFirstShowCommand + 2);
    Strings expected{"stop 0", "close 0"};
    for (const std::string& s : opening("n3.wav"))
        expected.push_back(s);
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(highlighted(), Strings{"3"});
    EXPECT_EQ(tutorial()->Player().ShowNumber(), 3);

    // Show 3 is the last of the rotation: its end brings show 1 back.
    ASSERT_TRUE(runUntil([&] { return tutorial()->GetCurrentShow() != 2; }, kNarrationMs + 500));
    EXPECT_EQ(tutorial()->GetCurrentShow(), 0);
    EXPECT_EQ(tutorial()->Player().ShowNumber(), 1);
    EXPECT_EQ(highlighted(), Strings{"1"});
    expected = {"stop 0", "close 0"};
    for (const std::string& s : opening("n1.wav"))
        expected.push_back(s);
    EXPECT_EQ(take(), expected);
}

TEST_F(TutorialTest, PicturesComeUpAtTheirNarrationTime) {
    open();
    ui.runFor(200);
    const CShowPlayer& player = tutorial()->Player();
    ASSERT_EQ(player.ShowNumber(), 1);
    EXPECT_EQ(player.CurrentPicture(), 1);
    // Without the blink, picture 2 is up as soon as the narration passes its
    // time (the start's own blink took the first second).
    ASSERT_TRUE(runUntil([&] { return player.CurrentPicture() == 2; }, 2000, 1));
    int64_t at = ui.nowMs() - player.StartTime();
    EXPECT_GE(at, 1500);
    EXPECT_LE(at, 1510);
    EXPECT_TRUE(player.IsVisible());
    // Picture 3 lies beyond the narration's end: show 2 comes first.
    ASSERT_TRUE(runUntil([&] { return player.ShowNumber() != 1; }, kNarrationMs + 500));
    EXPECT_EQ(player.ShowNumber(), 2);
    EXPECT_EQ(player.CurrentPicture(), 1);

    // With the blink, the picture shows only after the second the blink takes.
    const int64_t started = player.StartTime();
    ASSERT_TRUE(runUntil([&] { return player.CurrentPicture() == 2; }, 3000, 1));
    at = ui.nowMs() - started;
    EXPECT_GE(at, 1500 + CShowPlayer::kBlinkHiddenMs + CShowPlayer::kBlinkShownMs);
    EXPECT_LE(at, 1510 + CShowPlayer::kBlinkHiddenMs + CShowPlayer::kBlinkShownMs);
    EXPECT_TRUE(player.IsVisible());
}

TEST_F(TutorialTest, LeavingStopsAtOnceAndComingBackRestartsTheShow) {
    open();
    ui.runFor(200);
    command(CTutorial::kFirstShowCommand + 1);
    ui.runFor(300);
    take();
    ASSERT_TRUE(CContextWindow::SwitchTo("CContextTemplate"));
    EXPECT_EQ(take(), (Strings{"stop 0", "close 0"}));
    EXPECT_FALSE(tutorial() != nullptr);
    ui.runFor(5000);
    EXPECT_TRUE(take().empty()) << "nothing plays while the tutorial is hidden";

    ASSERT_TRUE(frame->GoBackTo(""));
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_TRUE(tutorial()->IsStartPending());
    ui.runFor(199);
    EXPECT_TRUE(take().empty());
    ui.runFor(1);
    // The show of the highlighted button, from its beginning.
    EXPECT_EQ(take(), opening("n2.wav"));
    EXPECT_EQ(tutorial()->Player().CurrentPicture(), 1);
    EXPECT_EQ(highlighted(), Strings{"2"});
}

TEST_F(TutorialTest, WithoutTheScriptNothingPlaysAndTheRotationStays) {
    std::filesystem::remove(dir / "tutorial.dat");
    open();
    ui.runFor(200);
    const CShowPlayer& player = tutorial()->Player();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.PictureCount(), -1);
    EXPECT_TRUE(take().empty()) << "no narration to open";
    ui.runFor(10000);
    EXPECT_EQ(tutorial()->GetCurrentShow(), 0);
    EXPECT_EQ(highlighted(), Strings{"1"});
    // Leaving still stops the show that counts as started.
    ASSERT_TRUE(CContextWindow::SwitchTo("CContextTemplate"));
    EXPECT_EQ(take(), (Strings{"stop 0", "close 0"}));
}

TEST_F(TutorialTest, ButtonsBeyondTheRotationAreDisabledAndStartNothing) {
    open();
    ui.runFor(200);
    for (int k = 0; k < CTutorial::kButtonCount; ++k) {
        EXPECT_EQ(tutorial()->Button(k).isEnabled(), k < 3) << "button " << k + 1;
        if (k >= 3) {
            EXPECT_EQ(tutorial()->Button(k).GetState(), CCUIButton::kDisabled) << k + 1;
        }
    }
    take();
    // Even a command that reaches the screen: show 1 plays on, and its end
    // still moves the rotation on.
    for (int k : {3, 6, 10})
        command(CTutorial::kFirstShowCommand + k);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(tutorial()->GetCurrentShow(), 0);
    EXPECT_EQ(highlighted(), Strings{"1"});
    EXPECT_TRUE(tutorial()->Player().IsPlaying());
    ASSERT_TRUE(runUntil([&] { return tutorial()->GetCurrentShow() == 1; }, kNarrationMs + 500));
    EXPECT_EQ(highlighted(), Strings{"2"});
}

TEST_F(TutorialTest, WithoutABackdropTheScreenIsWhite) {
    open();
    ui.runFor(200);
    const platform::Rect on = tutorial()->clientScreenRect();
    // Left of the picture area and below the buttons.
    EXPECT_EQ(ui.screen().pixel(on.left + 40, on.top + 300), platform::makePixel(255, 255, 255));
}

// A show whose picture can't be read keeps the picture of this show that is
// on view; it never brings up one of another show.
struct MissingPictureCase {
    const char* name;
    const char* missing; // removed before the tutorial opens
    int64_t atMs;        // after show 2 started
    int picture;         // the number it has reached
    const char* file;    // what is on view, empty for nothing
};

void PrintTo(const MissingPictureCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialMissingPicture : public TutorialTest,
                               public ::testing::WithParamInterface<MissingPictureCase> {};

TEST_P(TutorialMissingPicture, LeavesThePictureOfThisShow) {
    const MissingPictureCase& c = GetParam();
    // Each show with pictures of its own.
    writeText(dir / "tutorial.dat",
              "[tutorial]\r\nshows=3\r\ndef=back\r\n"
              "[show_1]\r\ncount=2\r\naudio=n1\r\npic1=0,a1,0,0\r\npic2=500,a2,0,0\r\n"
              "[show_2]\r\ncount=3\r\naudio=n2\r\n"
              "pic1=0,b1,0,0\r\npic2=1500,b2,0,0\r\npic3=2500,b3,0,0\r\n"
              "[show_3]\r\ncount=1\r\naudio=n3\r\npic1=0,p3,0,0\r\n");
    for (const char* p : {"a1", "a2", "b1", "b2", "b3"}) {
        CDib picture;
        ASSERT_TRUE(picture.Create(40, 30));
        ASSERT_TRUE(picture.SaveFile(dir / (std::string(p) + ".bmp")));
    }
    std::filesystem::remove(dir / c.missing);
    open();
    ui.runFor(200);
    const CShowPlayer& player = tutorial()->Player();
    // Show 1 on its second picture, the player holding pictures of show 1.
    ASSERT_TRUE(runUntil([&] { return player.CurrentPicture() == 2; }, 2000, 1));
    EXPECT_EQ(platform::fileNameOf(player.PictureFile()), "a2.bmp");
    command(CTutorial::kFirstShowCommand + 1);
    const int64_t started = player.StartTime();
    ASSERT_TRUE(runUntil([&] { return ui.nowMs() - started >= c.atMs; }, 4000, 1));
    EXPECT_EQ(player.ShowNumber(), 2);
    EXPECT_EQ(player.CurrentPicture(), c.picture);
    EXPECT_EQ(platform::fileNameOf(player.PictureFile()), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialMissingPicture,
    ::testing::Values(MissingPictureCase{"second", "b2.bmp", 1700, 2, "b1.bmp"},
                      MissingPictureCase{"secondThenThird", "b2.bmp", 2700, 3, "b3.bmp"},
                      MissingPictureCase{"first", "b1.bmp", 1100, 1, ""},
                      MissingPictureCase{"firstThenSecond", "b1.bmp", 1700, 2, "b2.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
