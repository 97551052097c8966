#pragma once
// Everything on the disc besides the layouts: slide texts, pictures, pages,
// catalogue files, glossary, personal views and media.

#include "disc.h"

#include <string>

namespace mkdisc {

// `data` is the folder of the generator's text tables.
bool WriteContent(Disc& disc, const std::string& data, std::string* error);

} // namespace mkdisc
