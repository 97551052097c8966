#pragma once
// The control installed before: where it is registered, whether it may be replaced,
// and removing its files together with the tray task's.

#include "installer/core/system.h"

#include <optional>
#include <string>

namespace installer {

// The module path of the registered control, read through its class identifier;
// empty when it is not registered.
std::optional<std::string> registeredControlPath(System& system);

// It exists but cannot be opened without sharing: something has it in use.
bool isLocked(System& system, const std::string& module);

// Replace when the old module is missing, when either version cannot be read, or when
// the old version is lower than the carried module's. The carried module's own version
// counts, not the installer's: a build carrying the stand-in must never replace a real
// control.
bool shouldReplace(System& system, const std::string& oldModule);

// Deletes "vttask.exe" (after asking the tray task to quit) and "VTPlugin.ocx" from the
// folder of the old control's path, each with four tries 500 ms apart.
bool deleteOldControlAndTask(System& system, const std::string& oldPath);

} // namespace installer
