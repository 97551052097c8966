#include "platform/media/media_device.h"

#include "platform/base/log.h"
#include "platform/media/frame_palette.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Sound queued ahead of the clock: enough to ride out a slow turn of the
// event loop, little enough that a stop is heard at once.
constexpr int64_t kAheadMs = 250;
constexpr size_t kChunkFrames = 2048;

} // namespace

const char* mediaModeName(MediaMode mode) {
    switch (mode) {
    case MediaMode::NotReady:
        return "not ready";
    case MediaMode::Open:
        return "open";
    case MediaMode::Stopped:
        return "stopped";
    case MediaMode::Playing:
        return "playing";
    case MediaMode::Paused:
        return "paused";
    case MediaMode::Seeking:
        return "seeking";
    }
    return "not ready";
}

MediaDevice::MediaDevice(AudioOutput& audio, const Clock& clock) : audio_(audio), clock_(clock) {}

MediaDevice::~MediaDevice() {
    close();
}

bool MediaDevice::open(std::string_view path, std::string* error) {
    close();
    std::string why;
    auto source = MediaSource::openFile(path, audio_.format(), &why);
    if (!source) {
        logLine("media", std::string(path) + ": " + why);
        if (error)
            *error = std::move(why);
        return false;
    }
    source_ = std::move(source);
    fileName_ = std::string(path);
    const MediaInfo& info = source_->info();
    if (info.hasVideo && spare_ && current_.picture.isEmpty())
        current_.picture = std::exchange(*spare_, Surface());
    // A video counts in frames and a sound in milliseconds until told otherwise.
    format_ = info.hasVideo ? TimeFormat::Frames : TimeFormat::Milliseconds;
    source_->setAudioOutputRate(int(int64_t(audio_.format().rate) * 1000 / speed_));
    if (info.hasAudio) {
        stream_ = audio_.openStream(int(kAheadMs * 2));
        stream_->setVolume(volume_);
        stream_->setPaused(true);
    }
    positionAt(0, false);
    if (haveCurrent_)
        palette_ = current_.paletted ? current_.palette : buildPalette(current_);
    return true;
}

void MediaDevice::close() {
    finishNotify(PlayEnd::Aborted);
    if (stream_)
        audio_.closeStream(stream_);
    stream_.reset();
    source_.reset();
    fileName_.clear();
    playing_ = paused_ = false;
    posMs_ = 0;
    sourceAtMs_.reset();
    haveCurrent_ = havePending_ = false;
    if (spare_ && !current_.picture.isEmpty())
        *spare_ = std::exchange(current_.picture, Surface());
    palette_.reset();
    ++frameSerial_;
    ++clockSerial_;
}

int64_t MediaDevice::toMs(int64_t pos) const {
    return format_ == TimeFormat::Frames && source_ ? source_->frameToMs(pos) : pos;
}

int64_t MediaDevice::fromMs(int64_t ms) const {
    return format_ == TimeFormat::Frames && source_ ? source_->msToFrame(ms) : ms;
}

int64_t MediaDevice::lengthMs() const {
    return source_ ? source_->info().durationMs : 0;
}

int64_t MediaDevice::length() const {
    if (!source_)
        return 0;
    return format_ == TimeFormat::Frames ? source_->info().frameCount : lengthMs();
}

int64_t MediaDevice::positionMs() const {
    return source_ ? clockMs() : 0;
}
int64_t MediaDevice::position() const {
    return fromMs(positionMs());
}

MediaMode MediaDevice::mode() const {
    if (!source_)
        return MediaMode::NotReady;
    if (!playing_)
        return MediaMode::Stopped;
    return paused_ ? MediaMode::Paused : MediaMode::Playing;
}

int64_t MediaDevice::clockMs() const {
    if (!playing_)
        return posMs_;
    int64_t ms;
    if (audioClock_)
        ms = audioBaseMs_ + int64_t(stream_->played()) * speed_ / audio_.format().rate;
    else if (paused_)
        ms = baseMs_;
    else
        ms = baseMs_ + (clock_.now() - baseTime_).count() * speed_ / 1000000;
    return std::min(ms, playToMs_);
}

bool MediaDevice::positionAt(int64_t ms, bool seekSource) {
    const MediaInfo& info = source_->info();
    ms = std::clamp<int64_t>(ms, 0, info.durationMs);
    // At the very end there is no frame: show the last one.
    int64_t at = ms;
    if (info.hasVideo && info.frameCount > 0)
        at = std::min(ms, source_->frameToMs(info.frameCount - 1));
    if (seekSource && !source_->seek(at))
        return false;
    if (stream_) {
        stream_->setPaused(true);
        stream_->clear();
    }
    audioBaseMs_ = at;
    fedFrames_ = 0;
    havePending_ = false;
    contentEndMs_ = at;
    if (info.hasVideo && source_->nextVideoFrame(current_)) {
        haveCurrent_ = true;
        ++frameSerial_;
        contentEndMs_ = source_->frameToMs(current_.index + 1);
    }
    posMs_ = ms;
    if (at == ms)
        sourceAtMs_ = ms;
    else
        sourceAtMs_.reset();
    return true;
}

void MediaDevice::startClock(int64_t ms) {
    ++clockSerial_;
    baseMs_ = ms;
    baseTime_ = clock_.now();
    audioClock_ = stream_ && audio_.pacesPlayback() && !source_->audioEnded();
    if (stream_)
        stream_->setPaused(false);
}

void MediaDevice::haltPlay() {
    ++clockSerial_;
    posMs_ = clockMs();
    playing_ = paused_ = false;
    if (stream_) {
        stream_->setPaused(true);
        stream_->clear();
    }
    sourceAtMs_.reset();
    havePending_ = false;
}

bool MediaDevice::play(std::optional<int64_t> from, std::optional<int64_t> to,
                       NotifyHandler onEnd) {
    if (!source_)
        return false;
    const int64_t len = lengthMs();
    int64_t fromMs = from ? toMs(*from) : clockMs();
    int64_t toMsValue = to ? toMs(*to) : len;
    if (fromMs < 0 || fromMs > len || toMsValue < 0 || toMsValue > len)
        return false;
    if (!from && fromMs >= toMsValue) {
        if (to)
            return false;
        fromMs = 0; // played to the end: play again from the start
    }
    if (fromMs > toMsValue)
        return false;
    finishNotify(PlayEnd::Aborted);
    notify_ = std::move(onEnd);
    if (playing_ && paused_ && !from) {
        playToMs_ = toMsValue;
        return resume();
    }
    if (playing_)
        haltPlay();
    if (sourceAtMs_ != fromMs && !positionAt(fromMs)) {
        finishNotify(PlayEnd::Failure);
        return false;
    }
    sourceAtMs_.reset();
    playFromMs_ = fromMs;
    playToMs_ = toMsValue;
    playing_ = true;
    paused_ = false;
    startClock(fromMs);
    update();
    return true;
}

bool MediaDevice::stop() {
    if (!source_)
        return false;
    finishNotify(PlayEnd::Aborted);
    if (playing_)
        haltPlay();
    return true;
}

bool MediaDevice::pause() {
    if (!source_)
        return false;
    if (playing_ && !paused_) {
        ++clockSerial_;
        if (!audioClock_)
            baseMs_ = clockMs();
        paused_ = true;
        if (stream_)
            stream_->setPaused(true);
    }
    return true;
}

bool MediaDevice::resume() {
    if (!source_)
        return false;
    if (playing_ && paused_) {
        ++clockSerial_;
        paused_ = false;
        baseTime_ = clock_.now();
        if (stream_)
            stream_->setPaused(false);
    }
    return true;
}

bool MediaDevice::seek(int64_t position) {
    if (!source_)
        return false;
    int64_t ms = toMs(position);
    if (ms < 0 || ms > lengthMs())
        return false;
    finishNotify(PlayEnd::Aborted);
    if (playing_)
        haltPlay();
    return positionAt(ms);
}

bool MediaDevice::seekToStart() {
    return seek(0);
}
bool MediaDevice::seekToEnd() {
    return seek(length());
}

bool MediaDevice::step(int64_t frames) {
    if (!source_ || !source_->info().hasVideo || source_->info().frameCount <= 0)
        return false;
    finishNotify(PlayEnd::Aborted);
    if (playing_)
        haltPlay();
    int64_t frame = haveCurrent_ ? current_.index : source_->msToFrame(posMs_);
    frame = std::clamp<int64_t>(frame + frames, 0, source_->info().frameCount - 1);
    return positionAt(source_->frameToMs(frame));
}

bool MediaDevice::setTimeFormat(TimeFormat format) {
    if (format == TimeFormat::Frames && !(source_ && source_->info().hasVideo))
        return false;
    format_ = format;
    return true;
}

bool MediaDevice::setVolume(int volume) {
    if (volume < 0 || volume > 2000)
        return false;
    volume_ = volume;
    if (stream_)
        stream_->setVolume(volume);
    return true;
}

bool MediaDevice::setSpeed(int speed) {
    if (speed < 100 || speed > 4000)
        return false;
    if (speed == speed_)
        return true;
    int64_t pos = clockMs();
    bool wasPlaying = playing_, wasPaused = paused_;
    speed_ = speed;
    if (!source_)
        return true;
    source_->setAudioOutputRate(int(int64_t(audio_.format().rate) * 1000 / speed_));
    // Sound already converted at the old speed is dropped: start again here.
    sourceAtMs_.reset();
    if (wasPlaying) {
        haltPlay();
        posMs_ = pos;
        positionAt(pos);
        playing_ = true;
        startClock(pos);
        if (wasPaused)
            pause();
    }
    return true;
}

const VideoFrame* MediaDevice::currentFrame() const {
    return source_ && haveCurrent_ ? &current_ : nullptr;
}

void MediaDevice::armNotify(NotifyHandler handler) {
    if (notify_) {
        NotifyHandler old = std::move(notify_);
        notify_ = nullptr;
        old(PlayEnd::Superseded);
    }
    notify_ = std::move(handler);
}

void MediaDevice::finishNotify(PlayEnd how) {
    if (!notify_)
        return;
    NotifyHandler h = std::move(notify_);
    notify_ = nullptr;
    h(how);
}

void MediaDevice::feedAudio(int64_t posMs) {
    if (!stream_ || source_->audioEnded())
        return;
    const int64_t rate = audio_.format().rate;
    const size_t ch = size_t(audio_.format().channels);
    auto fedEndMs = [&] { return audioBaseMs_ + int64_t(fedFrames_) * speed_ / rate; };
    scratch_.resize(kChunkFrames * ch);
    int64_t want;
    if (audioClock_) {
        want = kAheadMs * rate / 1000 - int64_t(stream_->buffered());
    } else {
        // The clock leads: sound it has already passed is not queued.
        int64_t behind = (posMs - fedEndMs()) * rate / speed_;
        while (behind > 0) {
            size_t got = source_->readAudio(scratch_.data(),
                                            size_t(std::min<int64_t>(behind, kChunkFrames)));
            if (got == 0)
                break;
            fedFrames_ += got;
            behind -= int64_t(got);
        }
        want = (posMs + kAheadMs - fedEndMs()) * rate / speed_;
    }
    want = std::min<int64_t>(want, int64_t(stream_->space()));
    while (want > 0) {
        size_t got =
            source_->readAudio(scratch_.data(), size_t(std::min<int64_t>(want, kChunkFrames)));
        if (got == 0)
            break;
        stream_->write(scratch_.data(), got);
        fedFrames_ += got;
        want -= int64_t(got);
    }
    contentEndMs_ = std::max(contentEndMs_, fedEndMs());
}

void MediaDevice::showFramesUpTo(int64_t posMs) {
    if (!source_->info().hasVideo)
        return;
    for (;;) {
        // The next frame comes no earlier than the one after the frame on
        // view: until that is due there is nothing to decode (so opening and
        // starting a video decodes one frame, not two).
        if (!havePending_ && haveCurrent_ && source_->frameToMs(current_.index + 1) > posMs)
            return;
        if (!havePending_) {
            if (!source_->nextVideoFrame(pending_))
                return;
            havePending_ = true;
            contentEndMs_ = std::max(contentEndMs_, source_->frameToMs(pending_.index + 1));
        }
        if (source_->frameToMs(pending_.index) > posMs)
            return;
        std::swap(current_, pending_);
        havePending_ = false;
        haveCurrent_ = true;
        ++frameSerial_;
    }
}

void MediaDevice::update() {
    MediaMode before = mode();
    uint64_t serial = frameSerial_;
    advance();
    if (listener_ && (mode() != before || frameSerial_ != serial))
        listener_(*this);
}

void MediaDevice::advance() {
    audio_.service();
    if (!source_ || !playing_ || paused_)
        return;
    int64_t pos = clockMs();
    feedAudio(pos);
    // When the sound has all been heard, the frame clock carries on from there.
    if (audioClock_ && source_->audioEnded() && stream_->buffered() == 0) {
        baseMs_ = pos;
        baseTime_ = clock_.now();
        audioClock_ = false;
    }
    showFramesUpTo(pos);
    bool drained =
        source_->videoEnded() && source_->audioEnded() && !(audioClock_ && stream_->buffered() > 0);
    if (pos >= playToMs_ || (drained && pos >= contentEndMs_))
        finishPlay();
}

void MediaDevice::finishPlay() {
    if (repeat_ && playToMs_ > playFromMs_ && positionAt(playFromMs_)) {
        startClock(playFromMs_);
        return;
    }
    int64_t endMs = std::min(clockMs(), playToMs_);
    haltPlay();
    posMs_ = endMs;
    finishNotify(PlayEnd::Success);
}

std::optional<Clock::Duration> MediaDevice::nextUpdateDue() const {
    if (!source_ || !playing_ || paused_)
        return std::nullopt;
    using std::chrono::milliseconds;
    Clock::Duration now = clock_.now();
    int64_t pos = clockMs();
    int64_t nextMs = playToMs_;
    if (havePending_)
        nextMs = std::min(nextMs, source_->frameToMs(pending_.index));
    else if (haveCurrent_ && !source_->videoEnded())
        nextMs = std::min(nextMs, source_->frameToMs(current_.index + 1)); // decoded when due
    else if (source_->info().hasVideo && !source_->videoEnded())
        nextMs = pos;
    Clock::Duration due = now + std::chrono::duration_cast<Clock::Duration>(milliseconds(
                                    std::max<int64_t>(nextMs - pos, 0) * 1000 / speed_));
    if (stream_ && !source_->audioEnded())
        due = std::min<Clock::Duration>(due, now + milliseconds(kAheadMs / 3));
    return due;
}

} // namespace platform
