#pragma once
// The media rule of the random runs: a playing position never goes back, and
// it moves with the clock (at the device's speed) until the play's end.

#include "platform/media/media_devices.h"
#include "platform/ui/automation.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One open device as the rule sees it.
struct MediaReading {
    unsigned id = 0;
    std::string file;
    uint64_t clockSerial = 0;
    bool playing = false;
    int64_t positionMs = 0;
    int64_t endMs = 0; // where the play stops
    int speed = 1000;
};

std::vector<MediaReading> readMedia(const MediaDevices& devices);

class MediaClockRule {
public:
    // How far a position may stray from what the clock says, in milliseconds:
    // this much, and a tenth of the time gone by.
    static constexpr int64_t kSlackMs = 20;

    // The readings at `nowMs` against the previous call's; the first broken
    // rule, or none.
    std::optional<BrokenRule> check(const std::vector<MediaReading>& readings, int64_t nowMs);

private:
    std::map<unsigned, MediaReading> last_;
    int64_t lastMs_ = 0;
};

// Makes `hooks` check the media rule after what they already check.
void addMediaChecks(AutomationHooks& hooks);

} // namespace platform
