// reltool media: what an AVI or WAV file holds, and whether it decodes whole.

#include "command.h"
#include "platform/media/media_source.h"

#include <iostream>
#include <vector>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"media", "FILE", "streams, length and a full decode of an AVI or WAV file", run});

int run(const Args& a) {
    if (a.size() != 1)
        return usage(reg.command);
    const platform::AudioFormat out{44100, 2};
    std::string error;
    auto src = platform::MediaSource::openFile(a[0], out, &error);
    if (!src)
        return fail("media", a[0] + ": " + error);
    const platform::MediaInfo& info = src->info();
    if (info.hasVideo) {
        std::cout << "video: " << info.videoCodec << "\n"
                  << "size: " << info.width << "x" << info.height << "\n"
                  << "frame_rate: " << info.rateNum << "/" << info.rateDen << "\n"
                  << "frames: " << info.frameCount << "\n";
    }
    if (info.hasAudio) {
        std::cout << "audio: " << info.audioCodec << "\n"
                  << "sample_rate: " << info.audioRate << "\n"
                  << "channels: " << info.audioChannels << "\n";
    }
    std::cout << "length_ms: " << info.durationMs << "\n";
    platform::VideoFrame frame;
    int64_t frames = 0, paletted = 0;
    while (src->nextVideoFrame(frame)) {
        ++frames;
        paletted += frame.paletted;
    }
    std::vector<int16_t> sound(4096 * size_t(out.channels));
    int64_t samples = 0;
    while (size_t n = src->readAudio(sound.data(), 4096))
        samples += int64_t(n);
    if (info.hasVideo)
        std::cout << "decoded_frames: " << frames << (paletted ? " (8-bit)" : "") << "\n";
    if (info.hasAudio)
        std::cout << "decoded_sound_ms: " << samples * 1000 / out.rate << "\n";
    return 0;
}

} // namespace
} // namespace reltool
