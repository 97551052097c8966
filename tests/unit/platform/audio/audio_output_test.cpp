#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

TEST(AudioMixer, SumsStreamsWithTheirVolumesAndClips) {
    AudioMixer mixer(AudioFormat{8000, 1});
    auto a = std::make_shared<AudioStream>(1, 16);
    auto b = std::make_shared<AudioStream>(1, 16);
    mixer.add(a);
    mixer.add(b);
    int16_t sa[] = {1000, 30000, -30000, 7};
    int16_t sb[] = {500, 10000, -10000};
    EXPECT_EQ(a->write(sa, 4), 4u);
    EXPECT_EQ(b->write(sb, 3), 3u);
    b->setVolume(500);
    int16_t out[5];
    mixer.mix(out, 5);
    EXPECT_EQ(std::vector<int16_t>(out, out + 5),
              (std::vector<int16_t>{1250, 32767, -32768, 7, 0}));
    EXPECT_EQ(a->played(), 4u);
    EXPECT_EQ(b->played(), 3u);
}

TEST(AudioStream, IsBoundedAndAPausedStreamKeepsItsSound) {
    AudioStream s(2, 4);
    int16_t frames[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(s.write(frames, 6), 4u);
    EXPECT_EQ(s.space(), 0u);
    s.setPaused(true);
    EXPECT_EQ(s.drain(4), 0u);
    s.setPaused(false);
    EXPECT_EQ(s.drain(3), 3u);
    EXPECT_EQ(s.write(frames + 8, 2), 2u); // wraps around the ring
    std::vector<int32_t> acc(6, 0);
    EXPECT_EQ(s.mixInto(acc.data(), 3), 3u);
    EXPECT_EQ(acc, (std::vector<int32_t>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(s.played(), 6u);
    s.clear();
    EXPECT_EQ(s.played(), 0u);
    EXPECT_EQ(s.buffered(), 0u);
}

TEST(SilentAudioOutput, DrainsAtTheClockPaceWithoutLosingFractions) {
    VirtualClock clock;
    auto out = makeSilentAudioOutput(clock, AudioFormat{44100, 2});
    EXPECT_FALSE(out->pacesPlayback());
    auto s = out->openStream(2000);
    std::vector<int16_t> sound(44100 * 2, 0);
    s->write(sound.data(), 44100);
    for (int i = 0; i < 300; ++i) { // 300 steps of 1/3 ms
        clock.advance(std::chrono::microseconds(333));
        out->service();
    }
    clock.advance(std::chrono::microseconds(100));
    out->service();
    EXPECT_EQ(s->played(), 4410u); // 100 ms
    out->closeStream(s);
}
