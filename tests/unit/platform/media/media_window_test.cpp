// The media window and the library entries, run by the event loop of a window
// system over the headless backend's virtual clock.

#include "media_test_support.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/base/files.h"
#include "platform/gfx/png.h"
#include "platform/media/media_library.h"
#include "platform/media/media_state.h"
#include "platform/ui/automation.h"
#include "platform/ui/window_system.h"

#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

constexpr uint32_t kChildVisible = kStyleChild | kStyleVisible;
// The styles the title uses: no play bar, no menu, notify mode; and the same
// without automatic sizing.
constexpr uint32_t kIntroStyle = 0x5000010A;
constexpr uint32_t kPaneStyle = 0x5000010B;

struct Received {
    uint32_t id;
    uint64_t wParam;
    int64_t lParam;
    std::string text; // the file name of a media notification
    bool operator==(const Received&) const = default;
};

// A screen that records the notifications it receives.
class Screen : public Window {
public:
    std::vector<Received> got;
    std::vector<int64_t> times; // when each arrived, on the window system's clock
    ~Screen() override { destroy(); }
    using Window::handle;
    std::vector<Received> take(uint32_t id) {
        std::vector<Received> out;
        for (const auto& r : got)
            if (r.id == id)
                out.push_back(r);
        return out;
    }
    int64_t handle(const Message& m) override {
        if ((m.id >= kMwNotifyMode && m.id <= kMwNotifyError) || m.id == kMediaNotifyMessage) {
            // A media notification carries its file name, kept as text.
            bool media = m.id == kMwNotifyMedia;
            got.push_back(
                {m.id, m.wParam, media ? 0 : m.lParam, media ? mediaNotifyValue(m.lParam) : ""});
            times.push_back(system()->nowMs());
            return 0;
        }
        return Window::handle(m);
    }
};

class MediaWindowTest : public mediatest::MediaTest {
protected:
    void SetUp() override {
        ASSERT_EQ(mediaLibraryStart(), 0);
        ASSERT_TRUE(screen.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        screen.setBackground(rgb(255, 255, 255));
        video = make("clip.avi", mediatest::silentVideo(15)); // 1000 ms at 15 fps
    }
    void TearDown() override { mediaLibraryStop(); }

    // Runs the loop for `ms` of virtual time.
    void run(int ms = 0) { ui.runFor(ms); }
    WindowHandle createOn(uint32_t style, const std::string& file = {}) {
        return mediaWindowCreate(screen.handle(), nullptr, style,
                                 file.empty() ? nullptr : file.c_str());
    }
    int64_t send(WindowHandle w, uint32_t msg, uint64_t wParam = 0, int64_t lParam = 0) {
        return mediaWindowSend(w, msg, wParam, lParam);
    }
    int64_t sendText(WindowHandle w, uint32_t msg, const std::string& text) {
        return send(w, msg, 0, reinterpret_cast<int64_t>(text.c_str()));
    }
    std::string query(WindowHandle w, uint32_t msg, int64_t* result = nullptr) {
        char buffer[128] = "(untouched)";
        int64_t r = send(w, msg, sizeof buffer, reinterpret_cast<int64_t>(buffer));
        if (result)
            *result = r;
        return buffer;
    }
    unsigned command(const std::string& text, std::string* answer = nullptr,
                     WindowHandle notify = 0) {
        char buffer[128] = "";
        unsigned r = mediaSendString(text, buffer, sizeof buffer, notify);
        if (answer)
            *answer = buffer;
        return r;
    }
    Pixel shown(int x, int y) { return backend.framebuffer().pixel(x, y); }
    // Whether the screen shows frame n there (the codec is a little lossy).
    ::testing::AssertionResult showsFrame(int x, int y, int frame) {
        Pixel got = shown(x, y), want = testsupport::fixtureColour(frame) & 0xFFFFFF;
        for (int shift : {0, 8, 16})
            if (std::abs(int(got >> shift & 0xFF) - int(want >> shift & 0xFF)) > 8)
                return ::testing::AssertionFailure()
                       << std::hex << got << " at " << std::dec << x << "," << y << " is not frame "
                       << frame << " (" << std::hex << want << ")";
        return ::testing::AssertionSuccess();
    }

    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Screen screen;
    std::string video;
};

TEST_F(MediaWindowTest, CommandStringsPlayUnderTheLoopAndNotifyTheirWindowOnce) {
    std::string narration = make("narration.wav", mediatest::sound(600));
    std::string answer;
    ASSERT_EQ(command("open \"" + narration + "\" alias 3"), 0u);
    ASSERT_EQ(command("play 3 notify", nullptr, screen.handle()), 0u);
    run(250);
    ASSERT_EQ(command("status 3 position", &answer), 0u);
    EXPECT_EQ(answer, "250");
    run(200);
    ASSERT_EQ(command("status 3 position", &answer), 0u);
    EXPECT_EQ(answer, "450");
    EXPECT_TRUE(screen.got.empty());
    run(1000);
    unsigned id = mediaSystem()->devices().find("3");
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0], (Received{kMediaNotifyMessage, kNotifySuccessful, int64_t(id), ""}));
    EXPECT_EQ(screen.times[0], 600) << "the loop woke for the end, not at the end of the wait";
    run(1000);
    EXPECT_EQ(screen.got.size(), 1u) << "the end of play is told once";

    // Stopped while playing: aborted, at once.
    ASSERT_EQ(command("play 3 from 0 notify", nullptr, screen.handle()), 0u);
    run(100);
    ASSERT_EQ(command("stop 3"), 0u);
    run(1000);
    ASSERT_EQ(screen.got.size(), 2u);
    EXPECT_EQ(screen.got[1], (Received{kMediaNotifyMessage, kNotifyAborted, int64_t(id), ""}));
    EXPECT_EQ(command("close 3"), 0u);
    EXPECT_NE(command("close 3"), 0u);
}

TEST_F(MediaWindowTest, PlaybackGoesOnWhileTheProgramSleeps) {
    // A narration must not run dry while a transition blocks the loop: the
    // media keep their deadlines through a sleep.
    std::string narration = make("narration.wav", mediatest::sound(600));
    ASSERT_EQ(command("open \"" + narration + "\" alias 3"), 0u);
    std::vector<int64_t> turns;
    int client = ui.addLoopClient(
        {[&] { turns.push_back(ui.nowMs()); }, [&] { return mediaSystem()->nextUpdateDue(); }});
    ASSERT_EQ(command("play 3 notify", nullptr, screen.handle()), 0u);
    ui.sleep(800);
    ui.removeLoopClient(client);
    EXPECT_EQ(ui.nowMs(), 800);
    // Fed every 83 ms until the whole sound is queued, then woken at its end.
    ASSERT_GE(turns.size(), 5u);
    EXPECT_LE(turns[1] - turns[0], 100);
    EXPECT_EQ(turns.back(), 600) << "the last turn ended the play";
    std::string answer;
    ASSERT_EQ(command("status 3 mode", &answer), 0u);
    EXPECT_EQ(answer, "stopped");
    EXPECT_TRUE(screen.got.empty()) << "nothing is delivered during the sleep";
    run();
    EXPECT_EQ(screen.got.size(), 1u);
}

TEST_F(MediaWindowTest, OpeningAVideoSizesTheWindowUnlessAskedNotTo) {
    WindowHandle intro = createOn(kIntroStyle, video);
    WindowHandle pane = createOn(kPaneStyle, video);
    ASSERT_NE(intro, 0u);
    ASSERT_NE(pane, 0u);
    EXPECT_EQ(ui.find(intro)->rect(), (Rect{0, 0, 32, 24}));
    EXPECT_EQ(ui.find(pane)->rect(), (Rect{0, 0, 0, 0}));
    // Zooming sizes it again, in proportion.
    EXPECT_EQ(send(intro, kMwSetZoom, 0, 200), 0);
    EXPECT_EQ(ui.find(intro)->rect(), (Rect{0, 0, 64, 48}));
    EXPECT_EQ(send(intro, kMwGetZoom), 200);
    // A sound has no picture to size to.
    WindowHandle sound = createOn(0x4000010A, make("voice.wav", mediatest::sound(300)));
    EXPECT_EQ(ui.find(sound)->rect(), (Rect{0, 0, 0, 0}));
    EXPECT_FALSE(ui.find(sound)->isVisible());
}

TEST_F(MediaWindowTest, PositionsAdvanceWithTimeAndPlayStopsAtTheEnd) {
    WindowHandle w = createOn(kPaneStyle);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(send(w, kMwGetDeviceId), 0) << "nothing open yet";
    EXPECT_EQ(send(w, kMciPlay), kMediaInvalidDeviceId);
    ASSERT_EQ(sendText(w, kMwOpen, video), 0);
    // A video counts in frames until told otherwise.
    EXPECT_EQ(query(w, kMwGetTimeFormat), "frames");
    EXPECT_EQ(send(w, kMwGetStart), 0);
    EXPECT_EQ(send(w, kMwGetEnd), 15);
    ASSERT_EQ(sendText(w, kMwSetTimeFormat, "ms"), 0);
    EXPECT_EQ(send(w, kMwGetLength), 1000);
    EXPECT_EQ(query(w, kMwGetMode), "stopped");
    ASSERT_EQ(send(w, kMciPlay), 0);
    int64_t mode = 0;
    EXPECT_EQ(query(w, kMwGetMode, &mode), "playing");
    EXPECT_EQ(mode, kModePlaying);
    run(300);
    EXPECT_EQ(send(w, kMwGetPosition), 300);
    EXPECT_EQ(query(w, kMwGetPosition), "300");
    ASSERT_EQ(send(w, kMciPause), 0);
    run(500);
    EXPECT_EQ(send(w, kMwGetPosition), 300) << "paused";
    ASSERT_EQ(send(w, kMciResume), 0);
    run(1000);
    EXPECT_EQ(query(w, kMwGetMode), "stopped");
    EXPECT_EQ(send(w, kMwGetPosition), 1000);

    // Seek then play starts there; play-to stops where asked.
    ASSERT_EQ(send(w, kMciSeek, 0, 200), 0);
    ASSERT_EQ(send(w, kMwPlayTo, 0, 600), 0);
    run(200);
    EXPECT_EQ(send(w, kMwGetPosition), 400);
    run(1000);
    EXPECT_EQ(send(w, kMwGetPosition), 600);
    EXPECT_EQ(query(w, kMwGetMode), "stopped");
    ASSERT_EQ(send(w, kMwPlayFrom, 0, 900), 0);
    run(50);
    EXPECT_EQ(send(w, kMwGetPosition), 950);
    ASSERT_EQ(send(w, kMciSeek, 0, kSeekToStart), 0);
    EXPECT_EQ(send(w, kMwGetPosition), 0);
    ASSERT_EQ(send(w, kMciSeek, 0, kSeekToEnd), 0);
    EXPECT_EQ(send(w, kMwGetPosition), 1000);
    EXPECT_EQ(send(w, kMciSeek, 0, 5000), kMediaOutOfRange);
}

TEST_F(MediaWindowTest, TheFrameIsDrawnIntoTheDestinationRectangle) {
    WindowHandle w = createOn(kPaneStyle, video);
    Window* win = ui.find(w);
    ASSERT_NE(win, nullptr);
    win->move({100, 100, 300, 250});
    run();
    // With no destination the picture fills the client area.
    EXPECT_TRUE(showsFrame(101, 101, 0));
    EXPECT_TRUE(showsFrame(298, 248, 0));
    EXPECT_EQ(shown(99, 99), makePixel(255, 255, 255)) << "the screen around it";

    Rect dest{10, 20, 74, 68}; // twice the picture's size
    ASSERT_EQ(send(w, kMwPutDest, 0, reinterpret_cast<int64_t>(&dest)), 0);
    Rect back;
    ASSERT_EQ(send(w, kMwGetDest, 0, reinterpret_cast<int64_t>(&back)), 0);
    EXPECT_EQ(back, dest);
    ASSERT_EQ(send(w, kMciPlay), 0);
    run(400); // frame 6 shows from 400 ms
    EXPECT_TRUE(showsFrame(110, 120, 6));
    EXPECT_TRUE(showsFrame(173, 167, 6));
    EXPECT_EQ(shown(109, 119), makePixel(0, 0, 0)) << "outside the destination";
    EXPECT_EQ(shown(174, 168), makePixel(0, 0, 0));
    EXPECT_EQ(shown(250, 200), makePixel(0, 0, 0));
    if (const char* dir = std::getenv("MEDIA_SCREENSHOT_DIR")) {
        EXPECT_TRUE(writePng(backend.framebuffer(), std::string(dir) + "/media_window.png"));
    }
    run(200); // frame 9 from 600 ms
    EXPECT_TRUE(showsFrame(140, 140, 9));

    // A source rectangle picks part of the picture.
    Rect source{0, 0, 16, 12};
    ASSERT_EQ(send(w, kMwPutSource, 0, reinterpret_cast<int64_t>(&source)), 0);
    ASSERT_EQ(send(w, kMwGetSource, 0, reinterpret_cast<int64_t>(&back)), 0);
    EXPECT_EQ(back, source);
    // Nonsense rectangles are refused and change nothing.
    for (Rect bad : {Rect{0, 0, 1 << 30, 10}, Rect{50, 50, 10, 10}})
        EXPECT_EQ(send(w, kMwPutDest, 0, reinterpret_cast<int64_t>(&bad)), kMediaOutOfRange);
    EXPECT_EQ(send(w, kMwPutDest, 0, 0), kMediaMissingParameter);
    ASSERT_EQ(send(w, kMwGetDest, 0, reinterpret_cast<int64_t>(&back)), 0);
    EXPECT_EQ(back, dest);
    // An empty one draws nothing.
    Rect none{};
    ASSERT_EQ(send(w, kMwPutDest, 0, reinterpret_cast<int64_t>(&none)), 0);
    run(100);
    EXPECT_EQ(shown(140, 140), makePixel(0, 0, 0));
}

TEST_F(MediaWindowTest, TheOwnerHearsOfModePositionSizeMediaAndErrors) {
    constexpr uint32_t kNotifyAll = kMwNotifyModeStyle | kMwNotifyPosStyle | kMwNotifySizeStyle |
                                    kMwNotifyMediaStyle | kMwNotifyErrorStyle;
    WindowHandle w = createOn(kChildVisible | kMwNoPlayBar | kMwNoMenu | kNotifyAll);
    ASSERT_NE(w, 0u);
    ASSERT_EQ(sendText(w, kMwOpen, video), 0);
    std::string resolved = *resolvePath(video);
    EXPECT_EQ(screen.take(kMwNotifyMedia),
              (std::vector<Received>{{kMwNotifyMedia, w, 0, resolved}}));
    EXPECT_EQ(screen.take(kMwNotifySize), (std::vector<Received>{{kMwNotifySize, w, 0, ""}}));
    EXPECT_EQ(screen.take(kMwNotifyMode),
              (std::vector<Received>{{kMwNotifyMode, w, kModeStopped, ""}}));
    screen.got.clear();

    ASSERT_EQ(send(w, kMwSetActiveTimer, 100), 0);
    ASSERT_EQ(send(w, kMwSetInactiveTimer, 100), 0);
    EXPECT_EQ(send(w, kMwGetActiveTimer), 100);
    ASSERT_EQ(send(w, kMciPlay), 0);
    run(1100);
    auto modes = screen.take(kMwNotifyMode);
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].lParam, kModePlaying);
    EXPECT_EQ(modes[1].lParam, kModeStopped) << "the end of play";
    auto positions = screen.take(kMwNotifyPos);
    ASSERT_GE(positions.size(), 8u) << "every 100 ms while it moves";
    EXPECT_EQ(positions.back().lParam, 15) << "the end, in frames";
    for (size_t i = 1; i < positions.size(); ++i)
        EXPECT_GT(positions[i].lParam, positions[i - 1].lParam);

    screen.got.clear();
    EXPECT_EQ(sendText(w, kMwSetTimeFormat, "fortnights"), kMediaBadTimeFormat);
    EXPECT_EQ(screen.take(kMwNotifyError),
              (std::vector<Received>{{kMwNotifyError, w, kMediaBadTimeFormat, ""}}));
    EXPECT_EQ(query(w, kMwGetError), mediaErrorText(kMediaBadTimeFormat));

    // Another owner takes over the notifications.
    Screen other;
    ASSERT_TRUE(other.createTopLevel(ui, {0, 0, 10, 10}, 0));
    ASSERT_EQ(send(w, kMwSetOwner, other.handle()), 0);
    screen.got.clear();
    ASSERT_EQ(send(w, kMciPlay), 0);
    EXPECT_TRUE(screen.take(kMwNotifyMode).empty());
    ASSERT_EQ(other.take(kMwNotifyMode).size(), 1u);
}

TEST_F(MediaWindowTest, OnlyTheNotificationsTheStylesAskForAreSent) {
    WindowHandle w = createOn(kIntroStyle, video);
    ASSERT_EQ(send(w, kMciPlay), 0);
    run(1100);
    EXPECT_EQ(screen.take(kMwNotifyMode).size(), 3u) << "stopped, playing, stopped";
    EXPECT_TRUE(screen.take(kMwNotifyPos).empty());
    EXPECT_TRUE(screen.take(kMwNotifySize).empty());
    EXPECT_TRUE(screen.take(kMwNotifyMedia).empty());
    EXPECT_EQ(send(w, kMwGetStyles), 0x010A);
    ASSERT_EQ(send(w, kMwChangeStyles, kMwNotifyModeStyle, 0), 0);
    EXPECT_EQ(send(w, kMwGetStyles), 0x000A);
    ASSERT_EQ(send(w, kMciPlay), 0);
    EXPECT_EQ(screen.take(kMwNotifyMode).size(), 3u) << "no more";
}

TEST_F(MediaWindowTest, ClosingAWindowClosesItsDevice) {
    WindowHandle w = createOn(kIntroStyle, video);
    unsigned id = unsigned(send(w, kMwGetDeviceId));
    ASSERT_NE(id, 0u);
    ASSERT_NE(mediaSystem()->devices().device(id), nullptr);
    ASSERT_EQ(send(w, kMciPlay), 0);
    ui.find(w)->destroy();
    EXPECT_EQ(mediaSystem()->devices().device(id), nullptr);
    EXPECT_EQ(ui.find(w), nullptr);
    run(100); // the library lets go of the window object

    // A device closed by number leaves its window empty but alive.
    WindowHandle v = createOn(kIntroStyle, video);
    id = unsigned(send(v, kMwGetDeviceId));
    EXPECT_EQ(mediaSendCommand(id, kMciClose, kMciWait), 0u);
    EXPECT_EQ(mediaSendCommand(id, kMciClose, kMciWait), kMediaInvalidDeviceId);
    EXPECT_EQ(send(v, kMwGetDeviceId), 0);
    EXPECT_EQ(query(v, kMwGetMode), "not ready");
    run(100);

    // Stopping the library takes its windows down.
    mediaLibraryStop();
    EXPECT_EQ(ui.find(v), nullptr);
    EXPECT_EQ(mediaSystem(), nullptr);
    EXPECT_EQ(createOn(kIntroStyle, video), 0u);
}

TEST_F(MediaWindowTest, AnswersTheRestOfItsMessages) {
    WindowHandle w = createOn(kPaneStyle, video);
    EXPECT_GT(send(w, kMwGetAlias), 65535);
    EXPECT_EQ(query(w, kMwGetFileName), *resolvePath(video));
    EXPECT_EQ(query(w, kMwGetDevice), "avivideo");
    ASSERT_NE(findMediaWindow(w)->palette(), nullptr);
    EXPECT_EQ(send(w, kMwGetPalette),
              reinterpret_cast<int64_t>(findMediaWindow(w)->palette().get()));
    EXPECT_EQ(findMediaWindow(w)->palette()->size(), 256);
    EXPECT_EQ(send(w, kMwRealize, 1), 0);

    // Command strings go to the window's own device.
    EXPECT_EQ(sendText(w, kMwSendString, "play"), 0);
    EXPECT_EQ(sendText(w, kMwSendString, "status mode"), 0);
    EXPECT_EQ(query(w, kMwReturnString), "playing");
    EXPECT_EQ(sendText(w, kMwSendString, "stop"), 0);

    EXPECT_EQ(send(w, kMciStep, 0, 3), 0);
    EXPECT_EQ(send(w, kMwGetPosition), 3);
    EXPECT_EQ(send(w, kMwSetVolume, 0, 500), 0);
    EXPECT_EQ(send(w, kMwGetVolume), 500);
    EXPECT_EQ(send(w, kMwSetSpeed, 0, 2000), 0);
    EXPECT_EQ(send(w, kMwGetSpeed), 2000);
    EXPECT_EQ(send(w, kMwSetRepeat, 0, 1), 0);
    EXPECT_EQ(send(w, kMwGetRepeat), 1);
    EXPECT_EQ(send(w, kMwSetTimers, 300, 900), 0);
    EXPECT_EQ(send(w, kMwGetActiveTimer), 300);
    EXPECT_EQ(send(w, kMwGetInactiveTimer), 900);
    EXPECT_EQ(send(w, kMwValidateMedia), 0);

    // Files are only played here.
    for (uint32_t msg : {uint32_t(kMciRecord), uint32_t(kMciSave), uint32_t(kMwNew),
                         uint32_t(kMwEject), uint32_t(kMwPlayReverse)})
        EXPECT_EQ(send(w, msg), kMediaUnsupportedFunction) << msg;
    EXPECT_EQ(send(w, kMwOpen, 0, kAskForFile), kMediaUnsupportedFunction);
    EXPECT_EQ(sendText(w, kMwOpen, dir / "missing.avi"), kMediaFileNotFound);
    EXPECT_EQ(send(w, kMwGetDeviceId), 0) << "the failed open closed what was open";

    // A sound: no picture, no palette, nothing to realise.
    ASSERT_EQ(sendText(w, kMwOpen, make("voice.wav", mediatest::sound(300))), 0);
    EXPECT_EQ(query(w, kMwGetDevice), "waveaudio");
    EXPECT_EQ(send(w, kMwGetPalette), 0);
    EXPECT_EQ(send(w, kMwRealize, 1), kMediaUnsupportedFunction);
    EXPECT_EQ(sendText(w, kMwSetTimeFormat, "frames"), kMediaBadTimeFormat);
    EXPECT_EQ(query(w, kMwGetTimeFormat), "ms");
}

TEST_F(MediaWindowTest, TheLibraryEntries) {
    EXPECT_EQ(mediaLibraryStart(), 0) << "a second start is harmless";
    EXPECT_TRUE(mediaWindowRegisterClass(this));
    EXPECT_TRUE(mediaWindowRegisterClass(nullptr));
    EXPECT_EQ(mediaWindowCreate(987654, nullptr, kIntroStyle, nullptr), 0u) << "no such parent";
    // A missing file still makes a window; it just has nothing open.
    WindowHandle w = createOn(kIntroStyle, dir / "missing.avi");
    ASSERT_NE(w, 0u);
    EXPECT_EQ(send(w, kMwGetDeviceId), 0);
    EXPECT_NE(findMediaWindow(w), nullptr);
    EXPECT_EQ(findMediaWindow(screen.handle()), nullptr);
    EXPECT_EQ(mediaWindowSend(987654, kMwGetZoom, 0, 0), 0);
    EXPECT_EQ(mediaNotifyValue(0), "");
    EXPECT_EQ(mediaNotifyValue(reinterpret_cast<int64_t>("a.avi")), "a.avi");
}

TEST_F(MediaWindowTest, TheStateLineListsOpenDevices) {
    Automation automation(ui);
    addMediaState(automation.hooks());
    EXPECT_NE(automation.stateJson().find("\"media\":[]"), std::string::npos);
    std::string narration = make("narration.wav", mediatest::sound(600));
    WindowHandle w = createOn(kIntroStyle, video);
    ASSERT_EQ(command("open \"" + narration + "\" alias 1"), 0u);
    ASSERT_EQ(command("play 1"), 0u);
    ASSERT_EQ(send(w, kMciPlay), 0);
    run(250);
    std::string expected = "\"media\":[{\"file\":\"" + *resolvePath(video) +
                           "\",\"mode\":\"playing\",\"position\":250},{\"file\":\"" +
                           *resolvePath(narration) + "\",\"mode\":\"playing\",\"position\":250}]";
    EXPECT_NE(automation.stateJson().find(expected), std::string::npos) << automation.stateJson();
}

TEST(MediaLibrary, DoesNotStartWithoutAWindowSystem) {
    ASSERT_EQ(WindowSystem::current(), nullptr);
    EXPECT_NE(mediaLibraryStart(), 0);
    EXPECT_EQ(mediaSystem(), nullptr);
    EXPECT_FALSE(mediaWindowRegisterClass(nullptr));
}

} // namespace
