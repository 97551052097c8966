#include "platform/audio/audio_stream.h"

#include <algorithm>

namespace platform {

AudioStream::AudioStream(int channels, size_t capacityFrames)
    : channels_(std::max(1, channels)), capacity_(std::max<size_t>(1, capacityFrames)),
      ring_(capacity_ * size_t(channels_)) {}

size_t AudioStream::write(const int16_t* samples, size_t frames) {
    std::lock_guard lock(mutex_);
    size_t n = std::min(frames, capacity_ - count_);
    size_t tail = (head_ + count_) % capacity_;
    for (size_t done = 0; done < n;) {
        size_t run = std::min(n - done, capacity_ - tail);
        std::copy_n(samples + done * channels_, run * channels_, ring_.begin() + tail * channels_);
        done += run;
        tail = (tail + run) % capacity_;
    }
    count_ += n;
    return n;
}

size_t AudioStream::buffered() const {
    std::lock_guard lock(mutex_);
    return count_;
}

size_t AudioStream::space() const {
    std::lock_guard lock(mutex_);
    return capacity_ - count_;
}

uint64_t AudioStream::played() const {
    std::lock_guard lock(mutex_);
    return played_;
}

void AudioStream::clear() {
    std::lock_guard lock(mutex_);
    head_ = 0;
    count_ = 0;
    played_ = 0;
}

void AudioStream::setVolume(int volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0, 2000);
}

int AudioStream::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

void AudioStream::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool AudioStream::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

size_t AudioStream::mixInto(int32_t* acc, size_t frames) {
    std::lock_guard lock(mutex_);
    return paused_ ? 0 : takeLocked(acc, frames);
}

size_t AudioStream::drain(size_t frames) {
    std::lock_guard lock(mutex_);
    return paused_ ? 0 : takeLocked(nullptr, frames);
}

size_t AudioStream::takeLocked(int32_t* acc, size_t frames) {
    size_t n = std::min(frames, count_);
    if (acc) {
        for (size_t i = 0; i < n; ++i) {
            const int16_t* src = &ring_[((head_ + i) % capacity_) * channels_];
            for (int c = 0; c < channels_; ++c)
                acc[i * channels_ + c] += int32_t(src[c]) * volume_ / 1000;
        }
    }
    head_ = (head_ + n) % capacity_;
    count_ -= n;
    played_ += n;
    return n;
}

} // namespace platform
