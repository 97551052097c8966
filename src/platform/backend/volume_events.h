#pragma once
// Turns a change of the mount table into the volume report both backends queue.

#include "platform/backend/backend.h"
#include "platform/backend/mount_table.h"

#include <optional>
#include <vector>

namespace platform {

// Reads the mount table when `ready` names its descriptor, updates the drive
// table, and returns the report of what arrived and went, if anything did.
std::optional<InputEvent> readVolumeChange(MountTable& mounts, const std::vector<int>& ready);

} // namespace platform
