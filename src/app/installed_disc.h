#pragma once
// Where `cmake --install` puts the sample disc, seen from the installed
// program: PREFIX/share/religion/disc beside PREFIX/bin.

#include <string>

namespace app {

// The folder, found from the running program's folder; it may not exist
// (a program run from the build tree has none).
std::string installedDiscFolder();

} // namespace app
