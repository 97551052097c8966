#include "platform/backend/sdl/sdl_audio_output.h"
#include "platform/base/clock.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

TEST(SdlAudioOutput, WithoutADeviceSaysSoOnceAndPlaysSilentlyAtPace) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    VirtualClock clock;
    testing::internal::CaptureStderr();
    auto first = makeSdlAudioOutput(clock);
    auto s = first->openStream();
    auto second = makeSdlAudioOutput(clock);
    auto s2 = second->openStream();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("No sound device could be opened"), std::string::npos) << said;
    EXPECT_EQ(said.find("No sound device", 1), std::string::npos) << said; // once
    EXPECT_FALSE(first->pacesPlayback());
    std::vector<int16_t> sound(4410 * 2, 0);
    s->write(sound.data(), 4410);
    clock.advance(std::chrono::milliseconds(50));
    first->service();
    EXPECT_EQ(s->played(), 2205u);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioOutput, ADeviceTakesTheSoundThroughTheCallback) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SteadyClock clock;
    auto out = makeSdlAudioOutput(clock);
    auto s = out->openStream();
    if (!out->pacesPlayback())
        GTEST_SKIP() << "this SDL has no dummy audio driver";
    std::vector<int16_t> sound(4410 * 2, 100);
    s->write(sound.data(), 4410);
    for (int i = 0; i < 200 && s->played() == 0; ++i)
        SDL_Delay(10);
    EXPECT_GT(s->played(), 0u);
    out->closeStream(s);
    out.reset();
    unsetenv("SDL_AUDIODRIVER");
}
