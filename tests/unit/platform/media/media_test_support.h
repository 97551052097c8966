#pragma once
// Shared set-up of the media tests: fixture files in a temporary folder, a
// virtual clock and the silent output.

#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "support/media_fixtures.h"
#include "support/temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace mediatest {

inline testsupport::MediaFixture silentVideo(int frames = 15) {
    testsupport::MediaFixture s;
    s.videoCodec = "msvideo1";
    s.frames = frames;
    return s;
}

inline testsupport::MediaFixture videoWithSound(int frames, int soundMs) {
    testsupport::MediaFixture s = silentVideo(frames);
    s.audioCodec = "pcm_s16le";
    s.audioMs = soundMs;
    return s;
}

inline testsupport::MediaFixture sound(int ms, const char* codec = "pcm_s16le") {
    testsupport::MediaFixture s;
    s.container = "wav";
    s.audioCodec = codec;
    s.audioMs = ms;
    return s;
}

class MediaTest : public ::testing::Test {
protected:
    std::string make(const std::string& name, const testsupport::MediaFixture& fx) {
        std::string path = dir / name;
        std::string error;
        EXPECT_TRUE(testsupport::writeMediaFixture(path, fx, &error)) << error;
        return path;
    }
    void advance(int ms) { clock.advance(std::chrono::milliseconds(ms)); }

    testsupport::TempDir dir;
    platform::VirtualClock clock;
    std::unique_ptr<platform::AudioOutput> audio = platform::makeSilentAudioOutput(clock);
};

} // namespace mediatest
