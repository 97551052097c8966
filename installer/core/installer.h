#pragma once
// The installer's whole run: parse the command line, decide whether the registered
// control is replaced, and put the carried control in place.

#include "installer/core/system.h"

#include <string>
#include <vector>

namespace installer {

// Runs once with the words after the program's name. Every step reports by log line
// only; the result is always 0, which is what launchers of the program rely on.
int runInstaller(System& system, const std::vector<std::string>& words);

} // namespace installer
