#include "media_test_support.h"
#include "platform/media/media_device.h"

#include <vector>

using platform::MediaDevice;
using platform::MediaMode;
using platform::PlayEnd;
using platform::TimeFormat;

namespace {

class MediaDeviceTest : public mediatest::MediaTest {
protected:
    // Opens the file in milliseconds, recording every notification.
    void openMs(const std::string& path) {
        std::string error;
        ASSERT_TRUE(device.open(path, &error)) << error;
        ASSERT_TRUE(device.setTimeFormat(TimeFormat::Milliseconds));
    }
    MediaDevice::NotifyHandler record() {
        return [this](PlayEnd how) { ends.push_back(how); };
    }
    void wait(int ms) {
        advance(ms);
        device.update();
    }

    MediaDevice device{*audio, clock};
    std::vector<PlayEnd> ends;
};

} // namespace

TEST_F(MediaDeviceTest, OpensAVideoStoppedAtItsFirstFrame) {
    EXPECT_EQ(device.mode(), MediaMode::NotReady);
    EXPECT_FALSE(device.play());
    ASSERT_TRUE(device.open(make("v.avi", mediatest::silentVideo(15))));
    EXPECT_EQ(device.mode(), MediaMode::Stopped);
    EXPECT_EQ(device.timeFormat(), TimeFormat::Frames);
    EXPECT_EQ(device.length(), 15);
    EXPECT_EQ(device.start(), 0);
    EXPECT_EQ(device.position(), 0);
    ASSERT_NE(device.currentFrame(), nullptr);
    EXPECT_EQ(device.currentFrame()->index, 0);
    ASSERT_TRUE(device.palette());
    EXPECT_EQ((*device.palette())[0] & 0xFFFFFF,
              device.currentFrame()->picture.pixel(0, 0)); // a flat picture
    ASSERT_TRUE(device.setTimeFormat(TimeFormat::Milliseconds));
    EXPECT_EQ(device.length(), 1000);
    device.close();
    EXPECT_EQ(device.mode(), MediaMode::NotReady);
    EXPECT_EQ(device.currentFrame(), nullptr);
}

TEST_F(MediaDeviceTest, PlaysToTheEndWithTheClockAndNotifiesOnce) {
    openMs(make("v.avi", mediatest::silentVideo(15)));
    int changes = 0;
    device.setChangeListener([&](MediaDevice&) { ++changes; });
    ASSERT_TRUE(device.play({}, {}, record()));
    EXPECT_EQ(device.mode(), MediaMode::Playing);
    wait(10);
    EXPECT_EQ(changes, 0); // still frame 0
    wait(190);
    EXPECT_EQ(changes, 1); // one update, one change, however many frames it passed
    EXPECT_EQ(device.position(), 200);
    EXPECT_EQ(device.currentFrame()->index, 3); // 15 frames a second
    ASSERT_TRUE(device.nextUpdateDue());
    EXPECT_EQ(*device.nextUpdateDue(), std::chrono::microseconds(267000)); // frame 4
    wait(900);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(device.mode(), MediaMode::Stopped);
    EXPECT_EQ(device.position(), 1000);
    EXPECT_EQ(device.currentFrame()->index, 14);
    wait(500);
    EXPECT_EQ(ends, std::vector<PlayEnd>{PlayEnd::Success});
    EXPECT_FALSE(device.nextUpdateDue());
    // Playing again at the end starts over.
    ASSERT_TRUE(device.play());
    wait(100);
    EXPECT_EQ(device.position(), 100);
}

TEST_F(MediaDeviceTest, StopPauseSeekAndStep) {
    openMs(make("v.avi", mediatest::silentVideo(15)));
    ASSERT_TRUE(device.play({}, {}, record()));
    wait(200);
    ASSERT_TRUE(device.pause());
    EXPECT_EQ(device.mode(), MediaMode::Paused);
    wait(500);
    EXPECT_EQ(device.position(), 200);
    ASSERT_TRUE(device.resume());
    wait(100);
    EXPECT_EQ(device.position(), 300);
    EXPECT_TRUE(ends.empty()); // a pause does not end the play
    ASSERT_TRUE(device.stop());
    EXPECT_EQ(ends, std::vector<PlayEnd>{PlayEnd::Aborted});
    EXPECT_EQ(device.mode(), MediaMode::Stopped);
    wait(300);
    EXPECT_EQ(device.position(), 300);

    ASSERT_TRUE(device.seek(600));
    EXPECT_EQ(device.currentFrame()->index, 9);
    ASSERT_TRUE(device.play());
    wait(100);
    EXPECT_EQ(device.position(), 700);
    ASSERT_TRUE(device.seekToEnd());
    EXPECT_EQ(device.mode(), MediaMode::Stopped);
    EXPECT_EQ(device.position(), 1000);
    EXPECT_EQ(device.currentFrame()->index, 14);
    ASSERT_TRUE(device.seekToStart());
    EXPECT_EQ(device.currentFrame()->index, 0);
    EXPECT_FALSE(device.seek(1001));

    ASSERT_TRUE(device.setTimeFormat(TimeFormat::Frames));
    ASSERT_TRUE(device.step(2));
    EXPECT_EQ(device.position(), 2);
    EXPECT_EQ(device.currentFrame()->index, 2);
    ASSERT_TRUE(device.step(-5));
    EXPECT_EQ(device.position(), 0);
}

TEST_F(MediaDeviceTest, PlaysFromToAndRepeats) {
    openMs(make("v.avi", mediatest::silentVideo(15)));
    EXPECT_FALSE(device.play(500, 200));
    EXPECT_FALSE(device.play(0, 1200));
    ASSERT_TRUE(device.play(100, 400, record()));
    wait(200);
    EXPECT_EQ(device.position(), 300);
    wait(200);
    EXPECT_EQ(device.position(), 400);
    EXPECT_EQ(device.mode(), MediaMode::Stopped);
    EXPECT_EQ(ends, std::vector<PlayEnd>{PlayEnd::Success});

    device.setRepeat(true);
    ASSERT_TRUE(device.play(0, {}, record()));
    wait(700);
    wait(700);
    EXPECT_EQ(device.mode(), MediaMode::Playing);
    EXPECT_LT(device.position(), 1000);
    EXPECT_EQ(ends.size(), 1u); // repeating never ends by itself
    // A new play ends the one under way.
    ASSERT_TRUE(device.play(0));
    EXPECT_EQ(ends.back(), PlayEnd::Aborted);
}

TEST_F(MediaDeviceTest, SpeedScalesTheClock) {
    openMs(make("v.avi", mediatest::silentVideo(15)));
    EXPECT_FALSE(device.setSpeed(0));
    ASSERT_TRUE(device.play());
    wait(100);
    ASSERT_TRUE(device.setSpeed(2000));
    wait(100);
    EXPECT_EQ(device.position(), 300);
    EXPECT_EQ(device.mode(), MediaMode::Playing);
}

TEST_F(MediaDeviceTest, SoundIsDrainedAtTheClockPaceWhenSilent) {
    openMs(make("a.wav", mediatest::sound(600)));
    EXPECT_FALSE(device.setTimeFormat(TimeFormat::Frames));
    EXPECT_EQ(device.currentFrame(), nullptr);
    EXPECT_FALSE(device.palette());
    EXPECT_FALSE(device.step(1));
    ASSERT_TRUE(device.play({}, {}, record()));
    wait(250);
    EXPECT_EQ(device.position(), 250);
    wait(5000); // one long step of the clock
    EXPECT_EQ(device.mode(), MediaMode::Stopped);
    EXPECT_EQ(device.position(), 600);
    EXPECT_EQ(ends, std::vector<PlayEnd>{PlayEnd::Success});
}

TEST_F(MediaDeviceTest, EightBitVideoKeepsItsFirstColourTable) {
    testsupport::MediaFixture fx;
    fx.videoCodec = "rawvideo";
    fx.frames = 6;
    fx.paletteChangeAt = 3;
    openMs(make("p.avi", fx));
    ASSERT_TRUE(device.play());
    wait(390);
    ASSERT_EQ(device.currentFrame()->index, 5);
    auto second = testsupport::fixturePalette(true);
    EXPECT_EQ(device.currentFrame()->picture.pixel(0, 0),
              second[testsupport::fixtureIndex(5)] & 0xFFFFFF);
    EXPECT_EQ(*device.palette(), testsupport::fixturePalette(false));
}

TEST_F(MediaDeviceTest, VolumeAndNotificationsOutsidePlay) {
    openMs(make("v.avi", mediatest::videoWithSound(6, 400)));
    EXPECT_FALSE(device.setVolume(-1));
    EXPECT_FALSE(device.setVolume(2001));
    EXPECT_TRUE(device.setVolume(500));
    EXPECT_EQ(device.volume(), 500);
    device.armNotify(record());
    device.armNotify(record());
    EXPECT_EQ(ends, std::vector<PlayEnd>{PlayEnd::Superseded});
    device.close();
    EXPECT_EQ(ends.back(), PlayEnd::Aborted);
}

// An output whose "device" the test drains by hand, so the sound played is
// the clock.
namespace {

class HandPacedOutput : public platform::AudioOutput {
public:
    HandPacedOutput() : AudioOutput(platform::AudioFormat{}) {}
    bool pacesPlayback() const override { return true; }
    void play(size_t frames) { mixer_.drain(frames); }
};

} // namespace

TEST_F(MediaDeviceTest, TheSoundPlayedIsTheClockWhenADeviceTakesIt) {
    HandPacedOutput out;
    MediaDevice d(out, clock);
    ASSERT_TRUE(d.open(make("av.avi", mediatest::videoWithSound(15, 300))));
    ASSERT_TRUE(d.setTimeFormat(TimeFormat::Milliseconds));
    ASSERT_TRUE(d.play());
    advance(500); // time passes but no sound is taken: the picture waits
    d.update();
    EXPECT_EQ(d.position(), 0);
    out.play(4410);
    d.update();
    EXPECT_EQ(d.position(), 100);
    EXPECT_EQ(d.currentFrame()->index, 1);
    for (int i = 0; i < 10; ++i) {
        out.play(44100);
        d.update();
    }
    // The sound ended at 300 ms; the frame clock carries the video to its end.
    EXPECT_EQ(d.mode(), platform::MediaMode::Playing);
    EXPECT_GE(d.position(), 300);
    advance(800);
    d.update();
    EXPECT_EQ(d.mode(), platform::MediaMode::Stopped);
    EXPECT_EQ(d.position(), 1000);
}

TEST_F(MediaDeviceTest, ATruncatedVideoEndsWhereItsContentEnds) {
    auto fx = mediatest::silentVideo(30);
    fx.textured = true; // so that the frames, not the headers, make most of the file
    fx.width = 64;
    fx.height = 48;
    std::string whole = testsupport::TempDir::read(make("whole.avi", fx));
    std::string cut = dir.write("cut.avi", whole.substr(0, whole.size() / 2));
    openMs(cut);
    ASSERT_TRUE(device.play({}, {}, record()));
    int waited = 0;
    while (device.mode() == MediaMode::Playing && waited < 5000) {
        wait(50);
        waited += 50;
    }
    EXPECT_EQ(device.mode(), MediaMode::Stopped);
    EXPECT_EQ(ends, std::vector<PlayEnd>{PlayEnd::Success});
    EXPECT_LT(device.position(), 2000);
    EXPECT_LT(waited, 2000) << "length " << device.length();
}
