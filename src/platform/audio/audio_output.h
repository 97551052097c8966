#pragma once
// Where sound goes. One output serves every player; each player opens a
// stream on it. The backend hands it out: a real device (SDL's, in the SDL
// backend), or a silent output that drains sound at the pace of a clock (the
// headless mode passes its virtual clock, so playback stays deterministic).

#include "platform/audio/audio_format.h"
#include "platform/audio/audio_mixer.h"
#include "platform/base/clock.h"

#include <memory>

namespace platform {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    const AudioFormat& format() const { return mixer_.format(); }

    // A new stream in the mix; `bufferMs` bounds what may be queued ahead.
    std::shared_ptr<AudioStream> openStream(int bufferMs = 1000);
    void closeStream(const std::shared_ptr<AudioStream>& stream);

    // True when a sound device takes the sound at its own pace, so that the
    // sound played is the playback clock. False for the silent output, whose
    // players follow the clock instead.
    virtual bool pacesPlayback() const = 0;
    // Lets the silent output drain what the clock says was played; the event
    // loop calls it (through the players) on every turn.
    virtual void service() {}

protected:
    explicit AudioOutput(AudioFormat format) : mixer_(format) {}
    // Called before the first stream is added.
    virtual void firstUse() {}

    AudioMixer mixer_;

private:
    bool used_ = false;
};

// Drains sound at the pace of `clock` (which must outlive the output).
std::unique_ptr<AudioOutput> makeSilentAudioOutput(const Clock& clock, AudioFormat format = {});

} // namespace platform
