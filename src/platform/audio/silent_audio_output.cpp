#include "platform/audio/silent_audio_output.h"

namespace platform {

SilentAudioOutput::SilentAudioOutput(const Clock& clock, AudioFormat format)
    : AudioOutput(format), clock_(&clock), last_(clock.now()) {}

void SilentAudioOutput::restartPacing() {
    last_ = clock_->now();
    carry_ = 0;
}

void SilentAudioOutput::service() {
    Clock::Duration now = clock_->now();
    if (now <= last_)
        return;
    int64_t scaled = (now - last_).count() * int64_t(format().rate) + carry_;
    last_ = now;
    int64_t frames = scaled / 1000000;
    carry_ = scaled % 1000000;
    if (frames > 0)
        mixer_.drain(size_t(frames));
}

} // namespace platform
