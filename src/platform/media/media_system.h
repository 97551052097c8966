#pragma once
// Everything the program's media needs, made once at start-up: the sound
// output (as the backend hands it out), the table of
// devices shared by media windows and command strings, and the command
// interpreter. The event loop calls `update` on every turn and wakes by
// `nextUpdateDue` at the latest; nothing here has a thread of its own beyond
// SDL's audio callback.

#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/media/media_commands.h"
#include "platform/media/media_devices.h"

#include <memory>
#include <optional>

namespace platform {

class MediaSystem {
public:
    // `clock` (the one `audio` is paced by) must outlive the system.
    MediaSystem(std::unique_ptr<AudioOutput> audio, const Clock& clock, MediaNotifySink sink);
    ~MediaSystem();

    AudioOutput& audio() { return *audio_; }
    MediaDevices& devices() { return *devices_; }
    MediaCommands& commands() { return *commands_; }

    void update() { devices_->update(); }
    std::optional<Clock::Duration> nextUpdateDue() const { return devices_->nextUpdateDue(); }

private:
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<MediaDevices> devices_;
    std::unique_ptr<MediaCommands> commands_;
};

// True when this build can read what the title plays (the AVI and WAVE
// containers, and the codecs of its era); the start-up check of the media
// library.
bool mediaDecodersAvailable();

} // namespace platform
