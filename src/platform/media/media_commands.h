#pragma once
// The media command strings: "open \"file\" alias 7", "play 7 notify",
// "status 7 position", "seek 7 to start", "set 7 time format milliseconds",
// "stop 7", "close 7" and their kin, run against the shared device table.
//
// Each command returns 0 or an error number (media_errors.h) and may answer
// with text, which must fit a return buffer of 128 characters with its
// terminator. "notify" asks for a notification to the window given with the
// command: it is handed to the sink, never sent from here directly.

#include "platform/media/media_devices.h"
#include "platform/media/media_errors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// A window of the window system, as an opaque number; 0 is none.
using NotifyWindow = uintptr_t;

struct MediaNotification {
    NotifyWindow window = 0;
    unsigned code = 0; // MediaNotifyCode
    unsigned deviceId = 0;
    bool operator==(const MediaNotification&) const = default;
};

// Receives every notification. The window system posts kMediaNotifyMessage
// to `window` (first parameter `code`, second `deviceId`). The sink may be
// called from inside `send` and from inside MediaDevices::update, so it must
// post, not run media commands itself.
using MediaNotifySink = std::function<void(const MediaNotification&)>;

// Sees every command run, as sent, with its result (tests and traces).
using MediaCommandObserver = std::function<void(std::string_view command, unsigned result)>;

class MediaCommands {
public:
    static constexpr size_t kReturnLength = 128;

    MediaCommands(MediaDevices& devices, MediaNotifySink sink)
        : devices_(devices), sink_(std::move(sink)) {}
    ~MediaCommands();
    MediaCommands(const MediaCommands&) = delete;
    MediaCommands& operator=(const MediaCommands&) = delete;

    // Runs one command; `answer`, when given, receives its text (empty when
    // none, or on error). `window` is where "notify" reports.
    unsigned send(std::string_view command, std::string* answer = nullptr, NotifyWindow window = 0,
                  size_t returnLength = kReturnLength);
    // The same with a caller's buffer, which receives a terminated text.
    unsigned send(std::string_view command, char* buffer, size_t length, NotifyWindow window);

    // None to stop watching.
    void setObserver(MediaCommandObserver observer) { observer_ = std::move(observer); }

private:
    struct Call;
    unsigned run(Call& call);
    unsigned open(Call& call);
    unsigned status(Call& call, MediaDevice& device);
    unsigned set(Call& call, MediaDevice& device);
    MediaDevice::NotifyHandler notifier(NotifyWindow window, unsigned id);

    MediaDevices& devices_;
    MediaNotifySink sink_;
    MediaCommandObserver observer_;
    std::set<unsigned> opened_; // the devices opened by commands ("close all")
};

} // namespace platform
