#pragma once
// One voice of the mix: a bounded queue of samples that the player fills and
// the output drains (on SDL's audio thread, or at a clock's pace). The count of
// frames drained is the stream's clock: it is the sound actually played.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class AudioStream {
public:
    AudioStream(int channels, size_t capacityFrames);

    int channels() const { return channels_; }
    size_t capacity() const { return capacity_; }

    // Player side. `write` takes as many whole frames as there is room for.
    size_t write(const int16_t* samples, size_t frames);
    size_t buffered() const;
    size_t space() const;
    // Frames drained since creation or the last `clear`.
    uint64_t played() const;
    // Drops what is queued and restarts the played count.
    void clear();
    // 1000 is unchanged; up to 2000 amplifies (with clipping).
    void setVolume(int volume);
    int volume() const;
    // A paused stream is neither mixed nor drained.
    void setPaused(bool paused);
    bool paused() const;

    // Output side. Adds up to `frames` frames into `acc` (scaled by the
    // volume) and drains them; returns the frames taken.
    size_t mixInto(int32_t* acc, size_t frames);
    // Drains without mixing (the silent output).
    size_t drain(size_t frames);

private:
    size_t takeLocked(int32_t* acc, size_t frames);

    const int channels_;
    const size_t capacity_;
    mutable std::mutex mutex_;
    std::vector<int16_t> ring_;
    size_t head_ = 0; // first queued frame
    size_t count_ = 0;
    uint64_t played_ = 0;
    int volume_ = 1000;
    bool paused_ = false;
};

} // namespace platform
