#pragma once
// The texts of the window menu's standard items, as the system gives them in
// the learner's language ('&' marks the mnemonic, a tab starts the shortcut).

#include <string>

namespace platform {

// The text of the system command `command` (kSysRestore, kSysMove, kSysSize,
// kSysMinimize, kSysMaximize, kSysClose); empty for any other.
std::string systemMenuText(int command);

} // namespace platform
