#pragma once
// Sums the live streams into the output buffer: a video's sound and a
// narration may overlap.

#include "platform/audio/audio_format.h"
#include "platform/audio/audio_stream.h"

#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class AudioMixer {
public:
    explicit AudioMixer(AudioFormat format) : format_(format) {}

    const AudioFormat& format() const { return format_; }
    void add(std::shared_ptr<AudioStream> stream);
    void remove(const AudioStream* stream);
    size_t streamCount() const;

    // Fills `frames` frames of interleaved output; silence where no stream has
    // sound, sums clipped to 16 bits.
    void mix(int16_t* out, size_t frames);
    // Drains `frames` frames from every stream without producing sound.
    void drain(size_t frames);

private:
    const AudioFormat format_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<AudioStream>> streams_;
    std::vector<int32_t> acc_;
};

} // namespace platform
