#include "platform/backend/volume_events.h"

#include "platform/backend/drive_table.h"

#include <algorithm>

namespace platform {

std::optional<InputEvent> readVolumeChange(MountTable& mounts, const std::vector<int>& ready) {
    if (std::find(ready.begin(), ready.end(), mounts.fd()) == ready.end())
        return std::nullopt;
    auto entries = mounts.read();
    if (!entries)
        return std::nullopt;
    DriveTable::Change c = driveTable().update(*entries);
    if (c.empty())
        return std::nullopt;
    InputEvent e = InputEvent::of(InputEvent::Kind::VolumeChange);
    e.arrived = c.arrived;
    e.removed = c.removed;
    return e;
}

} // namespace platform
