#include "media_test_support.h"
#include "platform/media/media_devices.h"
#include "platform/media/media_system.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace platform;

namespace {

class MediaDevicesTest : public mediatest::MediaTest {
protected:
    MediaDevices devices{*audio, clock};
};

} // namespace

TEST_F(MediaDevicesTest, NumbersAliasesAndClosing) {
    unsigned a = devices.create("Intro");
    unsigned b = devices.create("7");
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(devices.create("INTRO"), 0u); // aliases ignore case
    EXPECT_EQ(devices.create(""), 0u);
    EXPECT_EQ(devices.find("intro"), a);
    EXPECT_EQ(devices.alias(b), "7");
    ASSERT_NE(devices.device(a), nullptr);
    EXPECT_EQ(devices.device(a)->mode(), MediaMode::NotReady);
    EXPECT_TRUE(devices.close(a));
    EXPECT_FALSE(devices.close(a));
    EXPECT_EQ(devices.device(a), nullptr);
    EXPECT_EQ(devices.create("intro"), 3u); // numbers are not given twice
}

TEST_F(MediaDevicesTest, UpdateDrivesEveryDeviceAndClosingAbortsItsPlay) {
    std::string video = make("v.avi", mediatest::silentVideo(15));
    std::string narration = make("n.wav", mediatest::sound(300));
    unsigned v = devices.create("v"), n = devices.create("n");
    ASSERT_TRUE(devices.device(v)->open(video));
    ASSERT_TRUE(devices.device(n)->open(narration));
    std::vector<PlayEnd> ends;
    ASSERT_TRUE(devices.device(v)->play({}, {}, [&](PlayEnd e) { ends.push_back(e); }));
    ASSERT_TRUE(devices.device(n)->play({}, {}, [&](PlayEnd e) { ends.push_back(e); }));
    ASSERT_TRUE(devices.nextUpdateDue());
    clock.advance(std::chrono::milliseconds(400));
    devices.update();
    EXPECT_EQ(ends, std::vector<PlayEnd>{PlayEnd::Success}); // the narration ended
    EXPECT_EQ(devices.device(v)->positionMs(), 400);
    EXPECT_EQ(devices.device(v)->currentFrame()->index, 6);
    devices.close(v);
    EXPECT_EQ(ends.back(), PlayEnd::Aborted);
    EXPECT_FALSE(devices.nextUpdateDue());
}

TEST_F(MediaDevicesTest, TheHeadlessMediaSystemRunsCommandsOnTheVirtualClock) {
    std::string narration = make("n.wav", mediatest::sound(300));
    std::vector<MediaNotification> notes;
    MediaSystem media(makeSilentAudioOutput(clock), clock,
                      [&](const MediaNotification& n) { notes.push_back(n); });
    EXPECT_TRUE(mediaDecodersAvailable());
    EXPECT_FALSE(media.audio().pacesPlayback());
    ASSERT_EQ(media.commands().send("open \"" + narration + "\" alias 0"), 0u);
    ASSERT_EQ(media.commands().send("play 0 notify", nullptr, 77), 0u);
    ASSERT_TRUE(media.nextUpdateDue());
    clock.advance(std::chrono::milliseconds(299));
    media.update();
    EXPECT_TRUE(notes.empty());
    clock.advance(std::chrono::milliseconds(1));
    media.update();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].window, 77u);
    EXPECT_EQ(notes[0].code, kNotifySuccessful);
    EXPECT_EQ(notes[0].deviceId, media.devices().find("0"));
}

// A device opening a video takes the pixels the last one closed left behind:
// its first picture must still be its own, whatever that video showed last
// and whatever its size.
TEST_F(MediaDevicesTest, AVideoOpenedAfterAnotherShowsOnlyItsOwnFirstPicture) {
    testsupport::MediaFixture large = mediatest::silentVideo(8), small = large;
    small.width = 16;
    small.height = 12;
    std::string before = make("before.avi", large);
    for (const auto& [name, fx] : {std::pair{"same.avi", large}, std::pair{"small.avi", small}}) {
        unsigned a = devices.create("a");
        ASSERT_TRUE(devices.device(a)->open(before));
        ASSERT_TRUE(devices.device(a)->seek(6));
        ASSERT_EQ(devices.device(a)->currentFrame()->index, 6);
        devices.close(a);

        unsigned b = devices.create("b");
        ASSERT_TRUE(devices.device(b)->open(make(name, fx)));
        const VideoFrame* f = devices.device(b)->currentFrame();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->index, 0);
        ASSERT_EQ(f->picture.size(), (Size{fx.width, fx.height})) << name;
        // The codec is lossy: a component may be a little off, far less than
        // frame 6's colour is from frame 0's.
        auto distance = [](uint32_t a, uint32_t b) {
            int most = 0;
            for (int shift : {0, 8, 16})
                most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            return most;
        };
        const uint32_t want = testsupport::fixtureColour(0);
        ASSERT_GT(distance(testsupport::fixtureColour(6), want), 16);
        for (int y = 0; y < fx.height; ++y)
            for (int x = 0; x < fx.width; ++x)
                ASSERT_LE(distance(f->picture.pixel(x, y), want), 8)
                    << name << " at " << x << "," << y;
        devices.close(b);
    }
}
