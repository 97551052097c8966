// The position bar bound to a media window playing a real clip, in virtual
// time: a click toggles play and pause, a drag seeks, and the bar follows the
// position until the end.

#include "control_fixture.h"
#include "platform/backend/keys.h"
#include "platform/media/media_library.h"
#include "platform/ui/owned_window.h"
#include "support/media_fixtures.h"
#include "support/temp_dir.h"
#include "toolkit/prog_bar.h"

namespace controltest {
namespace {

constexpr int kId = 50;
constexpr ColorRef kMagenta = rgb(255, 0, 255);
// 210 wide with a 10 wide thumb: 200 pixels of travel, from screen x 5 to 205.
const Rect kBack{0, 100, 210, 110}, kPlay{0, 120, 10, 130}, kPause{20, 120, 30, 130};

class ProgBar : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(loadLayout(layout, coordinatePicture(256, 256),
                               {CCUIRect("SLIDEBACK_AREA", kBack), CCUIRect("SLIDE_PLAY", kPlay),
                                CCUIRect("SLIDE_PAUSE", kPause)}));
        ASSERT_EQ(mediaLibraryStart(), 0);
        testsupport::MediaFixture fx; // 15 frames at 15 a second: one second
        fx.videoCodec = "msvideo1";
        fx.frames = clipFrames;
        fx.loopEvery = clipFrames > 15 ? 4 : 0;
        std::string clip = dir / "clip.avi", error;
        ASSERT_TRUE(testsupport::writeMediaFixture(clip, fx, &error)) << error;
        WindowHandle h =
            mediaWindowCreate(screen.handle(), nullptr,
                              kStyleChild | kStyleVisible | kMwNoPlayBar | kMwNoMenu, clip.c_str());
        media = findMediaWindow(h);
        ASSERT_NE(media, nullptr);
        ASSERT_TRUE(bar.Create(screen, kId, &layout, kMagenta, "SLIDEBACK_AREA", "SLIDE_PLAY",
                               "SLIDE_PAUSE"));
    }
    void TearDown() override {
        bar.destroy();
        mediaLibraryStop();
        ControlTest::TearDown();
    }
    void useMilliseconds() {
        ASSERT_EQ(media->send({kMwSetTimeFormat, 0, reinterpret_cast<int64_t>("ms")}), 0);
    }
    int64_t mediaPosition() { return media->send({kMwGetPosition}); }
    bool mediaPlaying() { return media->send({kMwGetMode}) == kModePlaying; }
    void click(Point p) {
        down(p);
        up(p);
        run();
    }
    void drag(Point from, Point to) {
        down(from);
        move(to);
        up(to);
        run();
    }

    void key(int k) {
        backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, k));
        backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyUp, k));
        run();
    }

    int clipFrames = 15;
    testsupport::TempDir dir;
    CCUILayout layout;
    MediaWindow* media = nullptr;
    platform::OwnedWindow<CProgBar> bar;
};

TEST_F(ProgBar, ClickTogglesPlayAndTheBarFollowsToTheEnd) {
    useMilliseconds();
    bar.Bind(*media);
    EXPECT_EQ(bar.GetMin(), 0);
    EXPECT_EQ(bar.GetMax(), 1000);
    run();
    EXPECT_EQ(shown(1, 101), from(1, 121)) << "the stopped thumb";

    click({5, 105});
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_TRUE(bar.IsTimerRunning());
    EXPECT_TRUE(mediaPlaying());
    EXPECT_EQ(shown(1, 101), from(21, 121)) << "the playing thumb";
    run(60); // timer 100 every 50 ms
    EXPECT_EQ(bar.GetPos(), 50);
    run(60);
    EXPECT_EQ(bar.GetPos(), 100);
    EXPECT_EQ(bar.GetThumbOffset(), 20);

    // A click where the thumb is: pause.
    click({25, 105});
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_FALSE(bar.IsTimerRunning());
    EXPECT_FALSE(mediaPlaying());
    int64_t held = mediaPosition();
    run(300);
    EXPECT_EQ(mediaPosition(), held);

    click({25, 105});
    EXPECT_TRUE(bar.IsPlaying());
    run(2000);
    EXPECT_EQ(bar.GetPos(), 1000);
    EXPECT_FALSE(bar.IsPlaying()) << "stopped at the end";
    EXPECT_FALSE(bar.IsTimerRunning());
    EXPECT_EQ(shown(201, 101), from(1, 121)) << "the stopped thumb at the end";
}

TEST_F(ProgBar, DragSeeksAndKeepsTheMode) {
    useMilliseconds();
    bar.Bind(*media);
    drag({5, 105}, {105, 105}); // to offset 100: 500 ms
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_FALSE(mediaPlaying());
    EXPECT_EQ(mediaPosition(), 500);
    EXPECT_EQ(bar.GetPos(), 500);

    click({105, 105});
    ASSERT_TRUE(bar.IsPlaying());
    run(100);
    drag({125, 105}, {45, 105}); // back to offset 40: 200 ms, still playing
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_TRUE(mediaPlaying());
    run(100);
    EXPECT_EQ(mediaPosition(), 300);
    EXPECT_EQ(bar.GetPos(), 300);
}

TEST_F(ProgBar, MovesOfAtMostThreeAreClicks) {
    // In frames, 0 to 15 over 200 pixels: offset 40 is value 3, 47 is 4.
    bar.Bind(*media);
    ASSERT_EQ(bar.GetMax(), 15);
    drag({5, 105}, {45, 105});
    EXPECT_TRUE(bar.IsPlaying()) << "a move of 3 counts as a click";
    drag({5, 105}, {45, 105});
    EXPECT_FALSE(bar.IsPlaying());
    drag({5, 105}, {52, 105});
    EXPECT_FALSE(bar.IsPlaying()) << "a move of 4 seeks and keeps the mode";
    EXPECT_EQ(mediaPosition(), 4);
}

TEST_F(ProgBar, MediaWindowDestroyedFirstStopsTheBar) {
    useMilliseconds();
    bar.Bind(*media);
    click({5, 105});
    run(100);
    ASSERT_TRUE(bar.IsPlaying());
    media->destroy(); // the library deletes it
    media = nullptr;
    run(100);
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_FALSE(bar.IsTimerRunning());
}

TEST_F(ProgBar, EnterOnTheFocusedBarPlaysAndPausesAsAClick) {
    auto enter = [this] {
        backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, kKeyEnter));
        run();
    };
    bar.setFocus();
    enter();
    EXPECT_FALSE(bar.IsPlaying()) << "nothing bound: nothing to play";
    bar.Bind(*media);
    enter();
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_TRUE(mediaPlaying());
    enter();
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_FALSE(mediaPlaying());
}

TEST_F(ProgBar, UnboundBarIsAPlainSlider) {
    ASSERT_TRUE(bar.SetRange(0, 100));
    click({105, 105});
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_FALSE(bar.IsTimerRunning());
    EXPECT_EQ(bar.GetPos(), 50);
    bar.SetPlaying(true);
    EXPECT_FALSE(bar.IsPlaying()) << "nothing to play";
}

// A clip of twelve seconds, for the keys that seek by five.
class ProgBarKeys : public ProgBar {
protected:
    ProgBarKeys() { clipFrames = 180; }
};

TEST_F(ProgBarKeys, AClickGivesTheKeysSpacePlaysAndPauses) {
    bar.Bind(*media);
    click({5, 105});
    ASSERT_TRUE(bar.IsPlaying());
    EXPECT_TRUE(bar.hasFocus());
    key(kKeySpace);
    EXPECT_FALSE(bar.IsPlaying());
    EXPECT_FALSE(mediaPlaying());
    key(kKeySpace);
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_TRUE(mediaPlaying());
}

TEST_F(ProgBarKeys, LeftAndRightSeekFiveSecondsInTheMediasOwnUnits) {
    struct Step {
        int key;
        int64_t frames; // at 15 a second, within 0 to 180
    };
    const Step steps[] = {{kKeyRight, 75}, {kKeyRight, 150}, {kKeyRight, 180},
                          {kKeyLeft, 105}, {kKeyLeft, 30},   {kKeyLeft, 0}};
    bar.Bind(*media);
    ASSERT_EQ(bar.GetMax(), 180);
    bar.setFocus();
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(mediaPosition(), s.frames);
        EXPECT_EQ(bar.GetPos(), s.frames);
    }
    EXPECT_FALSE(bar.IsPlaying()) << "seeking keeps the mode";
    // In milliseconds the step is 5000 of them, and playing goes on.
    useMilliseconds();
    bar.Bind(*media);
    bar.SetPlaying(true);
    key(kKeyRight);
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_EQ(mediaPosition(), 5000);
    EXPECT_EQ(bar.GetPos(), 5000);
}

} // namespace
} // namespace controltest
