#pragma once
// Where the control goes when the command line does not say.

#include "installer/core/system.h"

#include <optional>
#include <string>

namespace installer {

// The system folder on Windows 95/98 and NT 4, else the player's installation folder,
// else "Veltro" under the program files folder; creates the folder when missing and
// appends "VTPlugin.ocx". Empty when no folder is found or the path does not fit.
std::optional<std::string> defaultDestination(System& system);

} // namespace installer
