// Opening and decoding arbitrary bytes as an AVI or WAV file: pictures, sound
// and a seek, as playing would.

#include "platform/media/media_source.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto src = platform::MediaSource::openMemory(
        std::string(reinterpret_cast<const char*>(data), size), platform::AudioFormat{22050, 2});
    if (!src)
        return 0;
    platform::VideoFrame frame;
    std::vector<int16_t> sound(1024 * 2);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 32 && src->nextVideoFrame(frame); ++i)
            if (frame.picture.isEmpty())
                __builtin_trap();
        for (int i = 0; i < 32 && src->readAudio(sound.data(), 1024) > 0; ++i) {
        }
        src->seek(src->info().durationMs / 3);
    }
    return 0;
}
