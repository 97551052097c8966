// Arbitrary bytes opened as an AVI or WAV file as a device opens one: the
// container's headers and streams read, decoders chosen, the facts playing
// relies on checked, then the first picture and the first sound decoded, as
// the device does to show the clip before it plays. No device, no playing:
// fuzz_media_commands plays.

#include "platform/media/media_source.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto src =
        platform::MediaSource::openMemory(std::string(reinterpret_cast<const char*>(data), size),
                                          platform::AudioFormat{22050, 2}, &error);
    if (!src) {
        if (error.empty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    const platform::MediaInfo& info = src->info();
    if (!info.hasVideo && !info.hasAudio)
        __builtin_trap();
    if (info.frameCount < 0 || info.durationMs < 0)
        __builtin_trap();
    if (info.hasVideo && (info.width <= 0 || info.height <= 0 || info.rateNum <= 0 ||
                          info.rateDen <= 0 || src->frameToMs(info.frameCount) < 0))
        __builtin_trap();
    platform::VideoFrame frame;
    if (info.hasVideo && src->nextVideoFrame(frame) &&
        (frame.picture.isEmpty() || frame.width() != info.width || frame.height() != info.height))
        __builtin_trap();
    std::vector<int16_t> sound(1024 * 2);
    if (info.hasAudio)
        (void)src->readAudio(sound.data(), 1024);
    return 0;
}
