#pragma once
// The output with no device: every stream is drained at the clock's pace, as
// a sound card would, but nothing is heard.

#include "platform/audio/audio_output.h"

namespace platform {

class SilentAudioOutput : public AudioOutput {
public:
    SilentAudioOutput(const Clock& clock, AudioFormat format);

    bool pacesPlayback() const override { return false; }
    void service() override;

protected:
    // Starts the pacing afresh from the clock's present time.
    void restartPacing();

private:
    const Clock* clock_;
    Clock::Duration last_;
    int64_t carry_ = 0; // remainder of frames x 1e6, so no time is lost to rounding
};

} // namespace platform
