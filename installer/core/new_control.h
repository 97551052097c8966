#pragma once
// Putting the carried control in place: writing it, registering it, recording it,
// and the tray task that watches it.

#include "installer/core/system.h"

#include <string>

namespace installer {

// Writes the carried control byte for byte; 0 or the system error code. A failed write
// leaves no partial file behind.
long writeEmbeddedControl(System& system, const std::string& destination);

// The result of the module's DllRegisterServer or DllUnregisterServer: 0 on success.
long registerControl(System& system, const std::string& module);
long unregisterControl(System& system, const std::string& module);

// Records the installed file under "Installed Files" for the player's uninstaller.
bool recordInstalledFile(System& system, const std::string& module);

// Starts the tray task unless its window is there already.
void startTrayTask(System& system);

} // namespace installer
