#include "platform/audio/audio_output.h"

#include "platform/audio/silent_audio_output.h"

namespace platform {

std::shared_ptr<AudioStream> AudioOutput::openStream(int bufferMs) {
    if (!used_) {
        used_ = true;
        firstUse();
    }
    size_t frames = size_t(format().rate) * size_t(bufferMs > 0 ? bufferMs : 1) / 1000 + 1;
    auto stream = std::make_shared<AudioStream>(format().channels, frames);
    mixer_.add(stream);
    return stream;
}

void AudioOutput::closeStream(const std::shared_ptr<AudioStream>& stream) {
    if (stream)
        mixer_.remove(stream.get());
}

std::unique_ptr<AudioOutput> makeSilentAudioOutput(const Clock& clock, AudioFormat format) {
    return std::make_unique<SilentAudioOutput>(clock, format);
}

} // namespace platform
