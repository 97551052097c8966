// The title's media windows over the platform's media window, run by the
// event loop of the headless backend on its virtual clock: the message each
// operation sends and what it does, the notifications and their way to the
// parent, creation and the closing of the device, the video pane's clicks.

#include "platform/backend/headless/headless_backend.h"
#include "platform/base/files.h"
#include "platform/media/media_library.h"
#include "platform/ui/window_system.h"
#include "toolkit/avi.h"
#include "toolkit/mci_wnd.h"
#include "unit/platform/media/media_test_support.h"

#include <functional>
#include <optional>

using namespace platform;

namespace {

bool isMediaMessage(uint32_t id) {
    return (id >= kMsgUser + 100 && id <= kMsgUser + 153) || (id >= kMciClose && id <= kMciResume);
}

bool carriesText(uint32_t id) {
    return id == kMwOpen || id == kMciSave || id == kMwNew || id == kMwSetTimeFormat ||
           id == kMwSendString;
}

struct Sent {
    uint32_t id;
    uint64_t wParam;
    int64_t lParam;
    std::string text; // what a text parameter pointed to
};

// A media window that records the messages it is sent before answering them.
class RecordingMci : public CMciWnd {
public:
    std::vector<Sent> sent;
    ~RecordingMci() override { destroy(); }
    using CMciWnd::handle;
    int64_t handle(const Message& m) override {
        if (isMediaMessage(m.id)) {
            bool text = carriesText(m.id) && m.lParam != 0 && m.lParam != kAskForFile;
            sent.push_back(
                {m.id, m.wParam, m.lParam, text ? reinterpret_cast<const char*>(m.lParam) : ""});
        }
        return CMciWnd::handle(m);
    }
};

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

TEST_F(MediaPaneTest, EachOperationSendsItsMessage) {
    RecordingMci mci;
    ASSERT_TRUE(mci.Create(CMciWnd::kPaneStyle, screen));
    char buffer[40];
    Rect rect{1, 2, 3, 4};
    const Palette* palette = nullptr;
    const int64_t kBuffer = reinterpret_cast<int64_t>(buffer);
    constexpr int64_t kPointer = INT64_MIN; // some pointer: checked by the effects test

    struct Op {
        const char* name;
        std::function<void(CMciWnd&)> call;
        std::vector<uint32_t> ids;
        uint64_t wParam;
        int64_t lParam; // of the last message
        std::string text = {};
    };
    const std::vector<Op> ops = {
        {"Save", [](CMciWnd& w) { w.Save("out.avi"); }, {2067}, 0, kPointer, "out.avi"},
        {"SaveDialog", [](CMciWnd& w) { w.SaveDialog(); }, {2067}, 0, -1},
        {"New", [](CMciWnd& w) { w.New("waveaudio"); }, {kMsgUser + 134}, 0, kPointer, "waveaudio"},
        {"Record", [](CMciWnd& w) { w.Record(); }, {2063}, 0, 0},
        {"Open",
         [&](CMciWnd& w) { w.Open(video.c_str(), 0); },
         {kMsgUser + 153},
         0,
         kPointer,
         video},
        {"OpenDialog", [](CMciWnd& w) { w.OpenDialog(); }, {kMsgUser + 153}, 0, -1},
        {"Play", [](CMciWnd& w) { w.Play(); }, {2054}, 0, 0},
        {"Stop", [](CMciWnd& w) { w.Stop(); }, {2056}, 0, 0},
        {"Pause", [](CMciWnd& w) { w.Pause(); }, {2057}, 0, 0},
        {"Resume", [](CMciWnd& w) { w.Resume(); }, {2133}, 0, 0},
        {"Seek", [](CMciWnd& w) { w.Seek(7); }, {2055}, 0, 7},
        {"Home", [](CMciWnd& w) { w.Home(); }, {2055}, 0, -1},
        {"End", [](CMciWnd& w) { w.End(); }, {2055}, 0, -2},
        {"Eject", [](CMciWnd& w) { w.Eject(); }, {kMsgUser + 107}, 0, 0},
        {"PlayReverse", [](CMciWnd& w) { w.PlayReverse(); }, {kMsgUser + 139}, 0, 0},
        {"PlayFrom", [](CMciWnd& w) { w.PlayFrom(9); }, {kMsgUser + 122}, 0, 9},
        {"PlayTo", [](CMciWnd& w) { w.PlayTo(11); }, {kMsgUser + 123}, 0, 11},
        {"PlayFromTo", [](CMciWnd& w) { w.PlayFromTo(3, 12); }, {2055, kMsgUser + 123}, 0, 12},
        {"GetSource", [&](CMciWnd& w) { w.GetSource(rect); }, {kMsgUser + 140}, 0, kPointer},
        {"PutSource", [&](CMciWnd& w) { w.PutSource(rect); }, {kMsgUser + 141}, 0, kPointer},
        {"GetDest", [&](CMciWnd& w) { w.GetDest(rect); }, {kMsgUser + 142}, 0, kPointer},
        {"PutDest", [&](CMciWnd& w) { w.PutDest(rect); }, {kMsgUser + 143}, 0, kPointer},
        {"GetDeviceID", [](CMciWnd& w) { w.GetDeviceID(); }, {kMsgUser + 100}, 0, 0},
        {"GetAlias", [](CMciWnd& w) { w.GetAlias(); }, {kMsgUser + 137}, 0, 0},
        {"GetMode", [&](CMciWnd& w) { w.GetMode(buffer, 40); }, {kMsgUser + 106}, 40, kBuffer},
        {"GetPosition", [](CMciWnd& w) { w.GetPosition(); }, {kMsgUser + 102}, 0, 0},
        {"GetPositionString",
         [&](CMciWnd& w) { w.GetPositionString(buffer, 40); },
         {kMsgUser + 102},
         40,
         kBuffer},
        {"GetStart", [](CMciWnd& w) { w.GetStart(); }, {kMsgUser + 103}, 0, 0},
        {"GetLength", [](CMciWnd& w) { w.GetLength(); }, {kMsgUser + 104}, 0, 0},
        {"GetEnd", [](CMciWnd& w) { w.GetEnd(); }, {kMsgUser + 105}, 0, 0},
        {"Step", [](CMciWnd& w) { w.Step(2); }, {2062}, 0, 2},
        {"UseFrames", [](CMciWnd& w) { w.UseFrames(); }, {kMsgUser + 119}, 0, kPointer, "frames"},
        {"UseTime", [](CMciWnd& w) { w.UseTime(); }, {kMsgUser + 119}, 0, kPointer, "ms"},
        {"SetTimeFormat",
         [](CMciWnd& w) { w.SetTimeFormat("milliseconds"); },
         {kMsgUser + 119},
         0,
         kPointer,
         "milliseconds"},
        {"GetTimeFormat",
         [&](CMciWnd& w) { w.GetTimeFormat(buffer, 40); },
         {kMsgUser + 120},
         40,
         kBuffer},
        {"ValidateMedia", [](CMciWnd& w) { w.ValidateMedia(); }, {kMsgUser + 121}, 0, 0},
        {"GetVolume", [](CMciWnd& w) { w.GetVolume(); }, {kMsgUser + 111}, 0, 0},
        {"GetSpeed", [](CMciWnd& w) { w.GetSpeed(); }, {kMsgUser + 113}, 0, 0},
        {"GetRepeat", [](CMciWnd& w) { w.GetRepeat(); }, {kMsgUser + 115}, 0, 0},
        {"GetZoom", [](CMciWnd& w) { w.GetZoom(); }, {kMsgUser + 109}, 0, 0},
        {"SetZoom", [](CMciWnd& w) { w.SetZoom(150); }, {kMsgUser + 108}, 0, 150},
        {"SetVolume", [](CMciWnd& w) { w.SetVolume(600); }, {kMsgUser + 110}, 0, 600},
        {"SetSpeed", [](CMciWnd& w) { w.SetSpeed(1500); }, {kMsgUser + 112}, 0, 1500},
        {"SetRepeat", [](CMciWnd& w) { w.SetRepeat(true); }, {kMsgUser + 114}, 0, 1},
        {"GetActiveTimer", [](CMciWnd& w) { w.GetActiveTimer(); }, {kMsgUser + 132}, 0, 0},
        {"GetInactiveTimer", [](CMciWnd& w) { w.GetInactiveTimer(); }, {kMsgUser + 133}, 0, 0},
        {"SetActiveTimer", [](CMciWnd& w) { w.SetActiveTimer(250); }, {kMsgUser + 130}, 250, 0},
        {"SetInactiveTimer", [](CMciWnd& w) { w.SetInactiveTimer(750); }, {kMsgUser + 131}, 750, 0},
        {"SetTimers", [](CMciWnd& w) { w.SetTimers(200, 800); }, {kMsgUser + 129}, 200, 800},
        {"Realize", [](CMciWnd& w) { w.Realize(true); }, {kMsgUser + 118}, 1, 0},
        {"SendString",
         [](CMciWnd& w) { w.SendString("status mode"); },
         {kMsgUser + 101},
         0,
         kPointer,
         "status mode"},
        {"ReturnString",
         [&](CMciWnd& w) { w.ReturnString(buffer, 40); },
         {kMsgUser + 138},
         40,
         kBuffer},
        {"GetError", [&](CMciWnd& w) { w.GetError(buffer, 40); }, {kMsgUser + 128}, 40, kBuffer},
        {"GetPalette", [&](CMciWnd& w) { palette = w.GetPalette(); }, {kMsgUser + 126}, 0, 0},
        {"GetFileName",
         [&](CMciWnd& w) { w.GetFileName(buffer, 40); },
         {kMsgUser + 124},
         40,
         kBuffer},
        {"GetDevice", [&](CMciWnd& w) { w.GetDevice(buffer, 40); }, {kMsgUser + 125}, 40, kBuffer},
        {"GetStyles", [](CMciWnd& w) { w.GetStyles(); }, {kMsgUser + 136}, 0, 0},
        {"ChangeStyles",
         [](CMciWnd& w) { w.ChangeStyles(0x0200, 0x0200); },
         {kMsgUser + 135},
         0x0200,
         0x0200},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        mci.sent.clear();
        op.call(mci);
        ASSERT_EQ(mci.sent.size(), op.ids.size());
        for (size_t i = 0; i < op.ids.size(); ++i)
            EXPECT_EQ(mci.sent[i].id, op.ids[i]);
        const Sent& last = mci.sent.back();
        EXPECT_EQ(last.wParam, op.wParam);
        if (op.lParam == kPointer)
            EXPECT_NE(last.lParam, 0);
        else
            EXPECT_EQ(last.lParam, op.lParam);
        EXPECT_EQ(last.text, op.text);
    }
    // The palette is sent as the first parameter.
    ASSERT_NE(palette, nullptr);
    mci.sent.clear();
    mci.SetPalette(palette);
    ASSERT_EQ(mci.sent.size(), 1u);
    EXPECT_EQ(mci.sent[0].id, uint32_t(kMsgUser + 127));
    EXPECT_EQ(mci.sent[0].wParam, reinterpret_cast<uint64_t>(palette));
    // PlayFromTo seeks to `from` first.
    mci.sent.clear();
    mci.PlayFromTo(3, 12);
    EXPECT_EQ(mci.sent[0].lParam, 3);
    // A buffer without room is not offered for writing.
    mci.sent.clear();
    mci.GetMode(buffer, -5);
    EXPECT_EQ(mci.sent[0].wParam, 0u);
}

TEST_F(MediaPaneTest, OperationsActOnTheDevice) {
    CMciWnd mci;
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
    CMciWnd missing;
    EXPECT_FALSE(missing.Create(CMciWnd::kIntroStyle, screen, (dir / "logo.avi").c_str()));
    EXPECT_FALSE(missing.exists());
    EXPECT_FALSE(missing.Create(CMciWnd::kIntroStyle, screen, dir.path().c_str()));
    EXPECT_TRUE(screen.children().empty());

    // Found whatever the case of its name; opened, and sized to the picture.
    std::string upper = (dir / "CLIP.AVI");
    CMciWnd intro;
    ASSERT_TRUE(intro.Create(CMciWnd::kIntroStyle, screen, upper.c_str()));
    EXPECT_NE(intro.GetDeviceID(), 0u);
    EXPECT_EQ(intro.rect(), (Rect{0, 0, 32, 24}));
    EXPECT_TRUE(intro.isVisible());
    EXPECT_FALSE(intro.Create(CMciWnd::kIntroStyle, screen)) << "made already";

    // Without a file: an empty window, hidden when asked.
    CMciWnd empty;
    ASSERT_TRUE(empty.Create(CMciWnd::kHiddenStyle, screen));
    EXPECT_EQ(empty.GetDeviceID(), 0u);
    EXPECT_FALSE(empty.isVisible());
    EXPECT_EQ(empty.parent(), &screen);

    // Without the media library nothing can be made.
    mediaLibraryStop();
    CMciWnd late;
    EXPECT_FALSE(late.Create(CMciWnd::kPaneStyle, screen));
    EXPECT_FALSE(CMciWnd::RegisterClass());
}

TEST_F(MediaPaneTest, DestroyingTheWindowClosesItsDevice) {
    MediaDevices& devices = mediaSystem()->devices();
    auto mci = std::make_unique<CMciWnd>();
    ASSERT_TRUE(mci->Create(CMciWnd::kPaneStyle, screen, video.c_str()));
    unsigned id = mci->GetDeviceID();
    ASSERT_NE(devices.device(id), nullptr);
    ASSERT_EQ(mci->Play(), 0);
    mci->destroy();
    EXPECT_EQ(devices.device(id), nullptr);

    // The same when the object goes with its window, and when the screen does.
    ASSERT_TRUE(mci->Create(CMciWnd::kPaneStyle, screen, video.c_str()));
    id = mci->GetDeviceID();
    mci.reset();
    EXPECT_EQ(devices.device(id), nullptr);
    CMciWnd child;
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
    CMciWnd mci;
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
    CAVI avi;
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
