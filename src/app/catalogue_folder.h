#pragma once
// Where the program reads its message catalogues (<folder>/el/LC_MESSAGES/religion.mo).

#include <string>

namespace app {

// A program inside the build tree it was built in reads the catalogues the
// build compiled (<build>/locale), so that it runs in the learner's language
// before it is installed; any other copy reads PREFIX/share/locale, found
// from its own folder as the sample disc is, so that the installed tree may
// be moved.
std::string catalogueFolder();

// The rule itself, for a program in `programFolder`.
std::string catalogueFolderFor(const std::string& programFolder);

} // namespace app
