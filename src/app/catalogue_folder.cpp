#include "app/catalogue_folder.h"

#include "platform/base/paths.h"

#include <filesystem>

// Set by the build: its own tree, its compiled catalogues, and the installed
// catalogues' folder relative to the installed program.
#ifndef RELIGION_BUILD_TREE
#define RELIGION_BUILD_TREE ""
#endif
#ifndef RELIGION_BUILD_LOCALE
#define RELIGION_BUILD_LOCALE ""
#endif
#ifndef RELIGION_LOCALE_FROM_BIN
#define RELIGION_LOCALE_FROM_BIN "../share/locale"
#endif

namespace app {

std::string catalogueFolderFor(const std::string& programFolder) {
    namespace fs = std::filesystem;
    fs::path program = fs::path(programFolder).lexically_normal();
    fs::path tree = fs::path(RELIGION_BUILD_TREE).lexically_normal();
    if (!tree.empty()) {
        // Inside the tree when the relative path does not climb out of it.
        fs::path rel = program.lexically_relative(tree);
        if (!rel.empty() && *rel.begin() != "..")
            return fs::path(RELIGION_BUILD_LOCALE).lexically_normal().string();
    }
    return (program / RELIGION_LOCALE_FROM_BIN).lexically_normal().string();
}

std::string catalogueFolder() {
    return catalogueFolderFor(platform::programFolder());
}

} // namespace app
