#pragma once
// The layout files of every screen, dialog and panel of the title.

#include "disc.h"

#include <string>

namespace mkdisc {

bool WriteShellLayouts(Disc& disc, std::string* error); // menu, tool box, dialogs, explore, trails
bool WriteCompareLayouts(Disc& disc, std::string* error); // aspects and issues screens and panels
// Parts of the first: index, tutorial, personal view; trail editor and viewer.
bool WriteExploreLayouts(Disc& disc, std::string* error);
bool WriteTrailLayouts(Disc& disc, std::string* error);

} // namespace mkdisc
