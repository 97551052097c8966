// The title's media windows over the platform's media window, run by the
// event loop of the headless backend on its virtual clock: what each
// operation does to the device, how text answers fill the caller's buffer,
// the notifications and their way to the parent, creation and the closing of
// the device, the video pane's clicks.

#include "platform/backend/headless/headless_backend.h"
#include "platform/base/files.h"
#include "platform/media/media_library.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "toolkit/avi.h"
#include "toolkit/mci_wnd.h"
#include "unit/platform/media/media_test_support.h"

#include <functional>
#include <optional>

using namespace platform;

namespace {

struct Received {
    uint32_t id;
    uint64_t wParam;
    int64_t lParam;
    std::string text;
};

// A screen that records the presses and media notifications it is sent.
class Screen : public Window {
public:
    std::vector<Received> got;
    ~Screen() override { destroy(); }
    using Window::handle;
    int64_t handle(const Message& m) override {
        bool press = m.id == kMsgLeftDown || m.id == kMsgLeftUp;
        if (press || (m.id >= kMwNotifyMode && m.id <= kMwNotifyError)) {
            bool media = m.id == kMwNotifyMedia;
            got.push_back(
                {m.id, m.wParam, media ? 0 : m.lParam, media ? mediaNotifyValue(m.lParam) : ""});
            return 0;
        }
        return Window::handle(m);
    }
    std::vector<Received> take(uint32_t id) {
        std::vector<Received> out;
        for (const auto& r : got)
            if (r.id == id)
                out.push_back(r);
        return out;
    }
};

class MediaPaneTest : public mediatest::MediaTest {
protected:
    void SetUp() override {
        ASSERT_EQ(mediaLibraryStart(), 0);
        ASSERT_TRUE(screen.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
        video = make("clip.avi", mediatest::silentVideo(15)); // 1000 ms at 15 fps
    }
    void TearDown() override { mediaLibraryStop(); }
    void run(int ms = 0) { ui.runFor(ms); }
    std::string text(const std::function<int64_t(char*, int)>& query) {
        char buffer[128] = "(untouched)";
        query(buffer, sizeof buffer);
        return buffer;
    }

    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Screen screen;
    std::string video;
};

// The answers that come as text are written into the caller's buffer, cut
// to its room and always ended; a buffer of no room is left as it was.
TEST_F(MediaPaneTest, TextAnswersKeepToTheCallersBuffer) {
    platform::OwnedWindow<CMciWnd> mci;
    ASSERT_TRUE(mci.Create(CMciWnd::kPaneStyle, screen));
    ASSERT_EQ(mci.Open(video.c_str()), 0);
    ASSERT_EQ(mci.SendString("status mode"), 0);
    const std::string file = *resolvePath(video);
    struct Case {
        const char* name;
        std::function<int64_t(CMciWnd&, char*, int)> call;
        std::string whole;
    };
    const std::vector<Case> cases = {
        {"GetMode", [](CMciWnd& w, char* b, int n) { return w.GetMode(b, n); }, "stopped"},
        {"GetPositionString", [](CMciWnd& w, char* b, int n) { return w.GetPositionString(b, n); },
         "0"},
        {"GetTimeFormat", [](CMciWnd& w, char* b, int n) { return w.GetTimeFormat(b, n); },
         "frames"},
        {"GetFileName", [](CMciWnd& w, char* b, int n) { return w.GetFileName(b, n); }, file},
        {"GetDevice", [](CMciWnd& w, char* b, int n) { return w.GetDevice(b, n); }, "avivideo"},
        {"ReturnString", [](CMciWnd& w, char* b, int n) { return w.ReturnString(b, n); },
         "stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int room : {-5, 0}) {
            char keep[8] = "keep";
            c.call(mci, keep, room);
            EXPECT_STREQ(keep, "keep") << room;
        }
        char three[8] = "xxxxxxx";
        c.call(mci, three, 3);
        EXPECT_EQ(std::string(three), c.whole.substr(0, 2)) << "two characters and the end";
        EXPECT_EQ(three[3], 'x') << "nothing past the room";
        EXPECT_EQ(text([&](char* b, int n) { return c.call(mci, b, n); }), c.whole);
    }
    // The device's answer says when it did not fit.
    char room[8];
    EXPECT_EQ(mci.ReturnString(room, 4), kMediaParamOverflow);
    EXPECT_EQ(mci.ReturnString(room, 7), kMediaParamOverflow);
    EXPECT_EQ(mci.ReturnString(room, 8), 0) << "\"stopped\" and its end";
}

TEST_F(MediaPaneTest, OperationsActOnTheDevice) {
    platform::OwnedWindow<CMciWnd> mci;
    ASSERT_TRUE(mci.Create(CMciWnd::kPaneStyle, screen));
    EXPECT_EQ(mci.GetDeviceID(), 0u) << "nothing open yet";
    EXPECT_EQ(mci.Play(), kMediaInvalidDeviceId);
    ASSERT_EQ(mci.Open(video.c_str()), 0);
    EXPECT_NE(mci.GetDeviceID(), 0u);
    EXPECT_GT(mci.GetAlias(), 65535);

    // A video counts in frames until told otherwise.
    EXPECT_EQ(text([&](char* b, int n) { return mci.GetTimeFormat(b, n); }), "frames");
    EXPECT_EQ(mci.GetEnd(), 15);
    ASSERT_EQ(mci.UseTime(), 0);
    EXPECT_EQ(mci.GetTimeFormat(nullptr, 0), kTimeFormatMilliseconds);
    EXPECT_EQ(mci.GetStart(), 0);
    EXPECT_EQ(mci.GetLength(), 1000);
    EXPECT_EQ(mci.GetEnd(), 1000);

    ASSERT_EQ(mci.Play(), 0);
    EXPECT_EQ(text([&](char* b, int n) { return mci.GetMode(b, n); }), "playing");
    run(300);
    EXPECT_EQ(mci.GetPosition(), 300);
    EXPECT_EQ(text([&](char* b, int n) { return mci.GetPositionString(b, n); }), "300");
    ASSERT_EQ(mci.Pause(), 0);
    EXPECT_EQ(mci.GetMode(nullptr, 0), kModePaused);
    run(500);
    EXPECT_EQ(mci.GetPosition(), 300);
    ASSERT_EQ(mci.Resume(), 0);
    run(100);
    EXPECT_EQ(mci.GetPosition(), 400);
    ASSERT_EQ(mci.Stop(), 0);
    EXPECT_EQ(mci.GetMode(nullptr, 0), kModeStopped);

    ASSERT_EQ(mci.Seek(500), 0);
    EXPECT_EQ(mci.GetPosition(), 500);
    ASSERT_EQ(mci.Home(), 0);
    EXPECT_EQ(mci.GetPosition(), 0);
    ASSERT_EQ(mci.End(), 0);
    EXPECT_EQ(mci.GetPosition(), 1000);
    ASSERT_EQ(mci.PlayFromTo(200, 600), 0);
    run(200);
    EXPECT_EQ(mci.GetPosition(), 400);
    run(1000);
    EXPECT_EQ(mci.GetPosition(), 600);
    ASSERT_EQ(mci.PlayFrom(900), 0);
    run(50);
    EXPECT_EQ(mci.GetPosition(), 950);
    ASSERT_EQ(mci.Home(), 0);
    ASSERT_EQ(mci.PlayTo(300), 0);
    run(1000);
    EXPECT_EQ(mci.GetPosition(), 300);
    ASSERT_EQ(mci.UseFrames(), 0);
    ASSERT_EQ(mci.Home(), 0);
    ASSERT_EQ(mci.Step(3), 0);
    EXPECT_EQ(mci.GetPosition(), 3);
    ASSERT_EQ(mci.SetTimeFormat("milliseconds"), 0);
    EXPECT_EQ(mci.GetPosition(), 200);

    ASSERT_EQ(mci.SetVolume(500), 0);
    EXPECT_EQ(mci.GetVolume(), 500);
    ASSERT_EQ(mci.SetSpeed(2000), 0);
    EXPECT_EQ(mci.GetSpeed(), 2000);
    ASSERT_EQ(mci.SetRepeat(true), 0);
    EXPECT_EQ(mci.GetRepeat(), 1);
    ASSERT_EQ(mci.SetZoom(200), 0);
    EXPECT_EQ(mci.GetZoom(), 200);
    ASSERT_EQ(mci.SetTimers(300, 900), 0);
    EXPECT_EQ(mci.GetActiveTimer(), 300);
    EXPECT_EQ(mci.GetInactiveTimer(), 900);
    ASSERT_EQ(mci.SetActiveTimer(120), 0);
    ASSERT_EQ(mci.SetInactiveTimer(700), 0);
    EXPECT_EQ(mci.GetActiveTimer(), 120);
    EXPECT_EQ(mci.GetInactiveTimer(), 700);
    EXPECT_EQ(mci.ValidateMedia(), 0);

    Rect dest{10, 20, 110, 95};
    ASSERT_EQ(mci.PutDest(dest), 0);
    Rect got;
    ASSERT_EQ(mci.GetDest(got), 0);
    EXPECT_EQ(got, dest);
    ASSERT_EQ(mci.GetSource(got), 0);
    EXPECT_EQ(got, (Rect{0, 0, 32, 24}));
    ASSERT_EQ(mci.PutSource({0, 0, 16, 12}), 0);
    ASSERT_EQ(mci.GetSource(got), 0);
    EXPECT_EQ(got, (Rect{0, 0, 16, 12}));

    EXPECT_EQ(text([&](char* b, int n) { return mci.GetFileName(b, n); }), *resolvePath(video));
    EXPECT_EQ(text([&](char* b, int n) { return mci.GetDevice(b, n); }), "avivideo");
    ASSERT_EQ(mci.SendString("status mode"), 0);
    EXPECT_EQ(text([&](char* b, int n) { return mci.ReturnString(b, n); }), "stopped");
    EXPECT_EQ(mci.Realize(true), 0);
    const Palette* palette = mci.GetPalette();
    ASSERT_NE(palette, nullptr);
    Palette copy = *palette;
    EXPECT_EQ(mci.SetPalette(&copy), 0);
    EXPECT_NE(mci.GetPalette(), nullptr);
    EXPECT_EQ(mci.GetStyles(), 0x010B);
    ASSERT_EQ(mci.ChangeStyles(0x0200, 0x0200), 0);
    EXPECT_EQ(mci.GetStyles(), 0x030B);

    // Files are only played here; each refusal leaves its error to be read.
    for (auto refused : std::vector<std::function<int64_t()>>{
             [&] { return mci.Save("copy.avi"); }, [&] { return mci.SaveDialog(); },
             [&] { return mci.New("waveaudio"); }, [&] { return mci.Record(); },
             [&] { return mci.Eject(); }, [&] { return mci.PlayReverse(); },
             [&] { return mci.OpenDialog(); }}) {
        int64_t error = refused();
        EXPECT_EQ(error, kMediaUnsupportedFunction);
        EXPECT_EQ(mci.GetError(nullptr, 0), error);
        EXPECT_NE(text([&](char* b, int n) { return mci.GetError(b, n); }), "(untouched)");
    }
}

TEST_F(MediaPaneTest, CreateNeedsAnExistingFile) {
    platform::OwnedWindow<CMciWnd> missing;
    EXPECT_FALSE(missing.Create(CMciWnd::kIntroStyle, screen, (dir / "logo.avi").c_str()));
    EXPECT_FALSE(missing.exists());
    EXPECT_FALSE(missing.Create(CMciWnd::kIntroStyle, screen, dir.path().c_str()));
    EXPECT_TRUE(screen.children().empty());

    // Found whatever the case of its name; opened, and sized to the picture.
    std::string upper = (dir / "CLIP.AVI");
    platform::OwnedWindow<CMciWnd> intro;
    ASSERT_TRUE(intro.Create(CMciWnd::kIntroStyle, screen, upper.c_str()));
    EXPECT_NE(intro.GetDeviceID(), 0u);
    EXPECT_EQ(intro.rect(), (Rect{0, 0, 32, 24}));
    EXPECT_TRUE(intro.isVisible());
    EXPECT_FALSE(intro.Create(CMciWnd::kIntroStyle, screen)) << "made already";

    // Without a file: an empty window, hidden when asked.
    platform::OwnedWindow<CMciWnd> empty;
    ASSERT_TRUE(empty.Create(CMciWnd::kHiddenStyle, screen));
    EXPECT_EQ(empty.GetDeviceID(), 0u);
    EXPECT_FALSE(empty.isVisible());
    EXPECT_EQ(empty.parent(), &screen);

    // Without the media library nothing can be made.
    mediaLibraryStop();
    platform::OwnedWindow<CMciWnd> late;
    EXPECT_FALSE(late.Create(CMciWnd::kPaneStyle, screen));
    EXPECT_FALSE(CMciWnd::RegisterClass());
}

TEST_F(MediaPaneTest, DestroyingTheWindowClosesItsDevice) {
    MediaDevices& devices = mediaSystem()->devices();
    auto mci = std::make_unique<platform::OwnedWindow<CMciWnd>>();
    ASSERT_TRUE(mci->Create(CMciWnd::kPaneStyle, screen, video.c_str()));
    unsigned id = mci->GetDeviceID();
    ASSERT_NE(devices.device(id), nullptr);
    ASSERT_EQ(mci->Play(), 0);
    mci->destroy();
    EXPECT_EQ(devices.device(id), nullptr);

    // The same when its owner lets go of it, and when the screen goes.
    ASSERT_TRUE(mci->Create(CMciWnd::kPaneStyle, screen, video.c_str()));
    id = mci->GetDeviceID();
    mci.reset();
    EXPECT_EQ(devices.device(id), nullptr);
    platform::OwnedWindow<CMciWnd> child;
    ASSERT_TRUE(child.Create(CMciWnd::kPaneStyle, screen, video.c_str()));
    id = child.GetDeviceID();
    screen.destroy();
    EXPECT_EQ(devices.device(id), nullptr);
}

// A media window whose size handler keeps the notification to itself.
class QuietSize : public CMciWnd {
public:
    int sizes = 0;
    ~QuietSize() override { destroy(); }

protected:
    void OnNotifySize() override { ++sizes; }
};

TEST_F(MediaPaneTest, NotificationsReachTheParentWithTheWindowsHandle) {
    platform::OwnedWindow<CMciWnd> mci;
    ASSERT_TRUE(mci.Create(CMciWnd::kPaneStyle, screen));
    const uint32_t all = kMwNotifyModeStyle | kMwNotifyPosStyle | kMwNotifySizeStyle |
                         kMwNotifyMediaStyle | kMwNotifyErrorStyle;
    mci.ChangeStyles(all, all);

    struct Case {
        const char* name;
        std::function<void()> act;
        uint32_t message;
        std::optional<int64_t> value;
        std::string text = {};
    };
    const std::vector<Case> cases = {
        {"media", [&] { mci.Open(video.c_str()); }, kMwNotifyMedia, 0, *resolvePath(video)},
        {"mode", [&] { mci.Play(); }, kMwNotifyMode, kModePlaying},
        {"position", [&] { mci.SetTimers(100, 100), run(300); }, kMwNotifyPos, std::nullopt},
        {"size",
         [&] {
             mci.move({5, 5, 105, 80});
         },
         kMwNotifySize, 0},
        {"error", [&] { mci.Seek(99999); }, kMwNotifyError, kMediaOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.got.clear();
        c.act();
        run();
        auto got = screen.take(c.message);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back().wParam, mci.handle());
        if (c.value)
            EXPECT_EQ(got.back().lParam, *c.value);
        else
            EXPECT_GT(got.back().lParam, 0);
        EXPECT_EQ(got.back().text, c.text);
    }

    // A handler that does not pass it on keeps it from the parent.
    QuietSize quiet;
    ASSERT_TRUE(quiet.Create(CMciWnd::kPaneStyle | kMwNotifySizeStyle, screen));
    screen.got.clear();
    quiet.move({0, 0, 50, 50});
    EXPECT_EQ(quiet.sizes, 1);
    EXPECT_TRUE(screen.take(kMwNotifySize).empty());
}

TEST_F(MediaPaneTest, ClicksOnTheVideoReachTheScreen) {
    platform::OwnedWindow<CAVI> avi;
    ASSERT_TRUE(avi.Create(CMciWnd::kIntroStyle, screen, video.c_str()));
    avi.move({100, 100, 164, 148});
    run();
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, {120, 120}));
    run();
    auto downs = screen.take(kMsgLeftDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_TRUE(screen.take(kMsgLeftUp).empty()) << "not before the release";
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, {120, 120}));
    run();
    auto ups = screen.take(kMsgLeftUp);
    ASSERT_EQ(ups.size(), 1u);
    for (const Received& r : {downs[0], ups[0]}) {
        EXPECT_EQ(r.wParam, 0u);
        EXPECT_EQ(r.lParam, 0);
    }
}

} // namespace
