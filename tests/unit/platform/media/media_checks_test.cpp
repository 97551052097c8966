#include "media_test_support.h"
#include "platform/media/media_checks.h"
#include "platform/media/media_device.h"

using platform::MediaClockRule;
using platform::MediaDevice;
using platform::MediaReading;

namespace {

MediaReading reading(uint64_t serial, bool playing, int64_t pos, int speed = 1000,
                     int64_t end = 10000) {
    MediaReading r;
    r.id = 1;
    r.file = "v.avi";
    r.clockSerial = serial;
    r.playing = playing;
    r.positionMs = pos;
    r.endMs = end;
    r.speed = speed;
    return r;
}

} // namespace

TEST(MediaClockRule, APlayingPositionMovesWithTheClockAndNeverBack) {
    struct Case {
        const char* what;
        MediaReading before, after;
        int64_t elapsedMs;
        const char* broken; // the rule, or "" when it holds
    };
    const Case cases[] = {
        {"in step", reading(3, true, 1000), reading(3, true, 1500), 500, ""},
        {"a little late, within the slack", reading(3, true, 1000), reading(3, true, 1460), 500,
         ""},
        {"at twice the speed", reading(3, true, 1000, 2000), reading(3, true, 2000, 2000), 500, ""},
        {"back", reading(3, true, 1000), reading(3, true, 900), 500, "media-forward"},
        {"stuck", reading(3, true, 1000), reading(3, true, 1000), 500, "media-clock"},
        {"too far", reading(3, true, 1000), reading(3, true, 2500), 500, "media-clock"},
        {"stopped at the play's end", reading(3, true, 9800), reading(3, true, 10000), 500, ""},
        {"another play in between", reading(3, true, 5000), reading(4, true, 100), 500, ""},
        {"paused before", reading(3, false, 1000), reading(3, true, 1000), 500, ""},
        {"paused now", reading(3, true, 1000), reading(3, false, 1000), 500, ""},
    };
    for (const Case& c : cases) {
        MediaClockRule rule;
        ASSERT_FALSE(rule.check({c.before}, 1000)) << c.what;
        auto broken = rule.check({c.after}, 1000 + c.elapsedMs);
        EXPECT_EQ(broken ? broken->rule : std::string(), c.broken) << c.what;
        if (broken) {
            EXPECT_NE(broken->reason.find("v.avi"), std::string::npos) << broken->reason;
        }
    }
}

TEST(MediaClockRule, AnotherFileOnTheSameDeviceStartsAfresh) {
    MediaClockRule rule;
    ASSERT_FALSE(rule.check({reading(3, true, 4000)}, 0));
    MediaReading other = reading(3, true, 100);
    other.file = "w.avi";
    EXPECT_FALSE(rule.check({other}, 100));
}

namespace {

class MediaClockSerial : public mediatest::MediaTest {
protected:
    MediaDevice device{*audio, clock};
    // The rule over this device, at the clock's time.
    std::optional<platform::BrokenRule> check() {
        return rule.check(platform::readMedia(devices()), clock.nowMs());
    }
    const platform::MediaDevices& devices() { return table; }
    platform::MediaDevices table{*audio, clock};
    MediaClockRule rule;
};

} // namespace

TEST_F(MediaClockSerial, ChangesWhenThePlayStartsStopsOrJumpsAndNotWhileItRuns) {
    ASSERT_TRUE(device.open(make("v.avi", mediatest::silentVideo(15))));
    ASSERT_TRUE(device.setTimeFormat(platform::TimeFormat::Milliseconds));
    ASSERT_TRUE(device.play());
    const uint64_t playing = device.clockSerial();
    clock.advance(std::chrono::milliseconds(300));
    device.update();
    EXPECT_EQ(device.clockSerial(), playing);
    ASSERT_TRUE(device.pause());
    EXPECT_NE(device.clockSerial(), playing);
    uint64_t paused = device.clockSerial();
    ASSERT_TRUE(device.resume());
    EXPECT_NE(device.clockSerial(), paused);
    uint64_t resumed = device.clockSerial();
    ASSERT_TRUE(device.seek(100));
    EXPECT_NE(device.clockSerial(), resumed);
    uint64_t sought = device.clockSerial();
    ASSERT_TRUE(device.play());
    EXPECT_NE(device.clockSerial(), sought);
    // A repeating play starts over at its end: another clock.
    device.setRepeat(true);
    uint64_t again = device.clockSerial();
    clock.advance(std::chrono::milliseconds(1000));
    device.update();
    EXPECT_EQ(device.mode(), platform::MediaMode::Playing);
    EXPECT_NE(device.clockSerial(), again);
}

TEST_F(MediaClockSerial, ARealPlayKeepsTheRuleThroughPausesAndRepeats) {
    unsigned id = table.create("clip");
    MediaDevice* d = table.device(id);
    ASSERT_TRUE(d->open(make("v.avi", mediatest::silentVideo(15))));
    d->setRepeat(true);
    ASSERT_TRUE(d->play());
    for (int step = 0; step < 60; ++step) {
        clock.advance(std::chrono::milliseconds(37 + step % 5 * 20));
        table.update();
        if (step == 20)
            d->pause();
        if (step == 25)
            d->resume();
        auto broken = check();
        ASSERT_FALSE(broken) << "step " << step << ": " << broken->rule << ": " << broken->reason;
    }
}
