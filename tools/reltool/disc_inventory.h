#pragma once
// Every content file the title can be asked to open on a disc: found from the
// vocabulary and the slide counts of the slide-text files, the catalogue
// files (index, tutorial, quiz), the layouts, the personal views and the
// glossary, each with the path path.inf gives it.

#include "shell/content_location.h"

#include <string>
#include <vector>

namespace reltool {

struct DiscFile {
    std::string name; // as the title asks for it
    std::string path; // where it resolves on the disc
    std::string why;  // what asks for it
};

// Files are listed once each, in the order they are first met.
std::vector<DiscFile> DiscInventory(const CContentLocation& disc);

} // namespace reltool
