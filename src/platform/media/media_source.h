#pragma once
// An AVI or WAV file opened for playing: its streams, its length and frame
// rate, its pictures as 32-bit frames and its sound in the mixer's format.
// Decoding is done by FFmpeg; the file is treated as hostile: a bad file fails
// to open or ends early, never crashes or hangs.

#include "platform/audio/audio_format.h"
#include "platform/gfx/surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The 256 colours of an 8-bit video, as 0xAARRGGBB (alpha always 0xFF).
using ColorTable = std::array<uint32_t, 256>;

// A decoded picture, ready to be drawn: its pixels are a surface's (0x00RRGGBB).
struct VideoFrame {
    Surface picture;
    int width() const { return picture.width(); }
    int height() const { return picture.height(); }
    int64_t index = 0; // frame number from 0
    // For 8-bit video: the colour table the frame was drawn with.
    bool paletted = false;
    ColorTable palette{};
};

struct MediaInfo {
    bool hasVideo = false;
    bool hasAudio = false;
    int width = 0;
    int height = 0;
    int rateNum = 0; // frames per second as a fraction
    int rateDen = 1;
    int64_t frameCount = 0;
    int64_t durationMs = 0;
    int audioRate = 0; // of the file
    int audioChannels = 0;
    std::string videoCodec;
    std::string audioCodec;
};

class MediaSource {
public:
    // Only RIFF files of type AVI or WAVE are accepted. On failure `error`, when
    // given, says why.
    static std::unique_ptr<MediaSource> openFile(std::string_view path, AudioFormat out,
                                                 std::string* error = nullptr);
    static std::unique_ptr<MediaSource> openMemory(std::string bytes, AudioFormat out,
                                                   std::string* error = nullptr);
    ~MediaSource();
    MediaSource(const MediaSource&) = delete;
    MediaSource& operator=(const MediaSource&) = delete;

    const MediaInfo& info() const;

    // Frame number <-> milliseconds: frame n is on view from n x 1000 / rate
    // ms, rounded up, until the next frame.
    int64_t frameToMs(int64_t frame) const;
    int64_t msToFrame(int64_t ms) const;

    // The next reads start at `ms`: the first frame is the one showing at that
    // time, the sound starts exactly there. False when the file cannot seek.
    bool seek(int64_t ms);

    // The next picture in order, into `frame` (its buffer is reused); false at
    // the end of the video.
    bool nextVideoFrame(VideoFrame& frame);
    bool videoEnded() const;

    // Up to `frames` frames of sound in the output format; fewer only at the end.
    size_t readAudio(int16_t* out, size_t frames);
    bool audioEnded() const;

    // The sound is resampled as if the output ran at `rate` (speed changes).
    void setAudioOutputRate(int rate);

    struct Impl;

private:
    explicit MediaSource(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
