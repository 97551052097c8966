#pragma once
// The layout files of every screen, dialog and panel of the title.

#include "disc.h"

#include <string>

namespace mkdisc {

bool WriteShellLayouts(Disc& disc, std::string* error);   // menu, tool box, dialogs, explore, trails
bool WriteCompareLayouts(Disc& disc, std::string* error); // aspects and issues screens and panels

} // namespace mkdisc
