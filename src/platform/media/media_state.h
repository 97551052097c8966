#pragma once
// The "media" field of the automation's state line: for each open device,
// its file, its mode and its position in milliseconds.

#include "platform/media/media_devices.h"
#include "platform/ui/automation.h"
#include "platform/ui/json_writer.h"

namespace platform {

// [{"file":…,"mode":…,"position":…}, …] in device order.
std::string mediaStateJson(const MediaDevices& devices);
// Sets "media" from the running media library ([] when it is not running).
void writeMediaState(JsonObject& state);
// Makes `hooks` add "media" after whatever they already fill in.
void addMediaState(AutomationHooks& hooks);

} // namespace platform
