#pragma once
// The open media devices of the program, by number and by alias. The command
// strings and the media windows share this one table, so that a window's
// device has a number and can be closed through it as well.

#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/media/media_device.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MediaDevices {
public:
    // Both must outlive the table.
    MediaDevices(AudioOutput& audio, const Clock& clock) : audio_(audio), clock_(clock) {}
    ~MediaDevices();
    MediaDevices(const MediaDevices&) = delete;
    MediaDevices& operator=(const MediaDevices&) = delete;

    // A new device with nothing open, under `alias` (compared without regard
    // to ASCII case); 0 when the alias is taken. Numbers start at 1 and are not
    // given twice while the table lives.
    unsigned create(std::string_view alias);
    MediaDevice* device(unsigned id) const;
    unsigned find(std::string_view alias) const; // 0 when none
    std::string alias(unsigned id) const;
    std::vector<unsigned> ids() const;
    // Closes the device (its pending notification is aborted) and forgets it.
    bool close(unsigned id);

    // Advances every playing device; the event loop calls it on every turn.
    void update();
    // The earliest moment any device needs `update`; none when all are idle.
    std::optional<Clock::Duration> nextUpdateDue() const;

    AudioOutput& audio() const { return audio_; }
    const Clock& clock() const { return clock_; }

private:
    struct Entry {
        unsigned id;
        std::string alias;
        std::unique_ptr<MediaDevice> device;
    };
    const Entry* entry(unsigned id) const;

    AudioOutput& audio_;
    const Clock& clock_;
    std::vector<Entry> entries_;
    unsigned nextId_ = 1;
    // The picture of the last video closed, for the next one opened: a first
    // frame otherwise writes into a megabyte of pages fresh from the system
    // (large blocks are mapped apart), and screens open and close their
    // videos at every visit.
    Surface sparePicture_;
};

} // namespace platform
