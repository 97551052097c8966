#include "platform/audio/audio_mixer.h"

#include <algorithm>

namespace platform {

void AudioMixer::add(std::shared_ptr<AudioStream> stream) {
    std::lock_guard lock(mutex_);
    streams_.push_back(std::move(stream));
}

void AudioMixer::remove(const AudioStream* stream) {
    std::lock_guard lock(mutex_);
    std::erase_if(streams_, [&](const auto& s) { return s.get() == stream; });
}

size_t AudioMixer::streamCount() const {
    std::lock_guard lock(mutex_);
    return streams_.size();
}

void AudioMixer::mix(int16_t* out, size_t frames) {
    std::lock_guard lock(mutex_);
    size_t samples = frames * size_t(format_.channels);
    acc_.assign(samples, 0);
    for (auto& s : streams_)
        if (s->channels() == format_.channels)
            s->mixInto(acc_.data(), frames);
    for (size_t i = 0; i < samples; ++i)
        out[i] = int16_t(std::clamp<int32_t>(acc_[i], -32768, 32767));
}

void AudioMixer::drain(size_t frames) {
    std::lock_guard lock(mutex_);
    for (auto& s : streams_)
        s->drain(frames);
}

} // namespace platform
