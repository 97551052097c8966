#pragma once
// A media device: one AVI or WAV file opened for playing, with the controls
// and queries of a media player (play from/to, stop, pause, resume, seek,
// step, time format, volume, speed, repeat) and its current picture.
//
// It has no thread: the event loop calls `update` on every turn (and by
// `nextUpdateDue` at the latest), which shows the frames that are due, feeds
// the sound and ends the play. Its clock is the sound played so far when a
// sound device paces playback, otherwise the given clock (the frame clock of
// a silent clip, or the virtual clock of headless runs), so positions are
// deterministic under a virtual clock.

#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/media/media_source.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class MediaMode { NotReady, Open, Stopped, Playing, Paused, Seeking };
// "not ready", "open", "stopped", "playing", "paused", "seeking".
const char* mediaModeName(MediaMode mode);

enum class TimeFormat { Milliseconds, Frames };

// How a play for which a notification was asked ended.
enum class PlayEnd { Success, Superseded, Aborted, Failure };

class MediaDevice {
public:
    using NotifyHandler = std::function<void(PlayEnd)>;

    // Both must outlive the device.
    MediaDevice(AudioOutput& audio, const Clock& clock);
    ~MediaDevice();
    MediaDevice(const MediaDevice&) = delete;
    MediaDevice& operator=(const MediaDevice&) = delete;

    // Opens a file (closing what was open); shows its first frame.
    bool open(std::string_view path, std::string* error = nullptr);
    void close();
    bool isOpen() const { return source_ != nullptr; }
    const std::string& fileName() const { return fileName_; }
    const MediaInfo* info() const { return source_ ? &source_->info() : nullptr; }

    // Positions are in the current time format. `play` without `from` plays
    // from the position (from the start when at the end); without `to`, to the
    // end; `onEnd`, when given, is armed as the play's notification (see
    // armNotify). Every operation that ends a play aborts its notification.
    bool play(std::optional<int64_t> from = {}, std::optional<int64_t> to = {},
              NotifyHandler onEnd = {});
    bool stop();
    bool pause();
    bool resume();
    bool seek(int64_t position);
    bool seekToStart();
    bool seekToEnd();
    bool step(int64_t frames); // video only

    // Frames only for a video.
    bool setTimeFormat(TimeFormat format);
    TimeFormat timeFormat() const { return format_; }
    int64_t start() const { return 0; }
    int64_t length() const;
    int64_t end() const { return length(); }
    int64_t position() const;
    int64_t positionMs() const; // whatever the time format
    int64_t lengthMs() const;
    MediaMode mode() const;
    // Where the play under way stops, in milliseconds.
    int64_t playEndMs() const { return playToMs_; }
    // A number that changes whenever the play's clock starts, stops, pauses,
    // resumes or jumps: between two equal readings a playing position only
    // moves with the clock.
    uint64_t clockSerial() const { return clockSerial_; }

    int volume() const { return volume_; } // 1000 is the file's own level
    bool setVolume(int volume);            // 0 to 2000
    int speed() const { return speed_; }   // 1000 is normal
    bool setSpeed(int speed);              // 100 to 4000
    bool repeat() const { return repeat_; }
    void setRepeat(bool on) { repeat_ = on; }

    // The picture on view (null for a sound), and a number that changes
    // whenever another picture comes into view.
    const VideoFrame* currentFrame() const;
    VideoFrame* currentFrame() { return source_ && haveCurrent_ ? &current_ : nullptr; }
    uint64_t frameSerial() const { return frameSerial_; }
    // Where the device takes its first picture's pixels from when it opens a
    // video, and leaves its last when it closes; null for none. Must outlive
    // the device.
    void setSparePicture(Surface* spare) { spare_ = spare; }
    // The first colour table of an 8-bit video, or one built from its first
    // frame; none for a sound.
    std::optional<ColorTable> palette() const { return palette_; }

    // Asks for word of how the play ends: the handler is called once, with
    // Success when it ends by itself, Aborted when an operation cuts it short,
    // Superseded when another handler replaces it. `finishNotify` ends the
    // pending one at once (commands that complete immediately).
    void armNotify(NotifyHandler handler);
    void finishNotify(PlayEnd how);
    bool notifyPending() const { return bool(notify_); }

    // Advances playback to the clock's present time.
    void update();
    // Called at the end of an `update` that changed the mode or brought
    // another picture into view (a media window repaints and tells its owner).
    void setChangeListener(std::function<void(MediaDevice&)> listener) {
        listener_ = std::move(listener);
    }
    // When `update` is next needed, on the clock; none while not playing.
    std::optional<Clock::Duration> nextUpdateDue() const;

private:
    int64_t toMs(int64_t pos) const;
    int64_t fromMs(int64_t ms) const;
    int64_t clockMs() const; // the playing position now
    // Seeks the source (unless it is fresh) and shows the frame there.
    bool positionAt(int64_t ms, bool seekSource = true);
    void startClock(int64_t ms);
    void haltPlay(); // stops the clock and the sound, keeping the position
    void feedAudio(int64_t posMs);
    void showFramesUpTo(int64_t posMs);
    void finishPlay();
    void advance();

    AudioOutput& audio_;
    const Clock& clock_;
    std::unique_ptr<MediaSource> source_;
    std::shared_ptr<AudioStream> stream_;
    std::string fileName_;

    bool playing_ = false;
    bool paused_ = false;
    int64_t posMs_ = 0; // while not playing
    int64_t playFromMs_ = 0;
    int64_t playToMs_ = 0;
    std::optional<int64_t> sourceAtMs_; // where the source stands ready to play from

    // The clock of the play under way.
    int64_t baseMs_ = 0;         // media time at the last (re)start
    Clock::Duration baseTime_{}; // clock time then (the frame clock)
    bool audioClock_ = false;    // the sound played is the clock
    int64_t audioBaseMs_ = 0;    // media time of the first sound queued
    uint64_t fedFrames_ = 0;     // output frames queued since then
    int64_t contentEndMs_ = 0;   // end of what the file actually held

    VideoFrame current_, pending_;
    Surface* spare_ = nullptr;
    bool haveCurrent_ = false, havePending_ = false;
    uint64_t frameSerial_ = 0;
    uint64_t clockSerial_ = 0;
    std::optional<ColorTable> palette_;
    std::vector<int16_t> scratch_;

    TimeFormat format_ = TimeFormat::Milliseconds;
    int volume_ = 1000;
    int speed_ = 1000;
    bool repeat_ = false;
    NotifyHandler notify_;
    std::function<void(MediaDevice&)> listener_;
};

} // namespace platform
