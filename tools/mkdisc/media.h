#pragma once
// Sound and video of the sample disc: PCM WAV files, and AVI clips made with
// FFmpeg's encoders of the era's codecs (Microsoft Video 1, Cinepak, 8-bit
// raw frames with a palette), all with PCM sound and without time stamps or
// version strings, so every run writes the same bytes.

#include "art.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mkdisc {

inline constexpr int kSoundRate = 11025;

// 8-bit mono samples (128 is silence).
using Sound = std::vector<uint8_t>;

// A chime melody of `ms` milliseconds; `seed` picks the notes.
Sound Chimes(int ms, unsigned seed);
std::string WavFile(const Sound& sound);

struct Clip {
    std::string codec = "msvideo1"; // "msvideo1", "cinepak" or "rawvideo" (8-bit)
    int width = 320;
    int height = 240;
    int fps = 10;
    int frames = 30;
    std::function<Surface(int frame)> draw;
    Sound sound;
};

// Writes the clip to `path`; false with the reason in `error`.
bool WriteAvi(const std::string& path, const Clip& clip, std::string* error);

} // namespace mkdisc
