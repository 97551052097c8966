#include "app/installed_disc.h"

#include "platform/base/paths.h"

#include <filesystem>

// The disc's folder relative to the program's, set by the build from the
// install layout so that the installed tree can be moved as a whole.
#ifndef RELIGION_DISC_FROM_BIN
#define RELIGION_DISC_FROM_BIN "../share/religion/disc"
#endif

namespace app {

std::string installedDiscFolder() {
    std::filesystem::path folder =
        std::filesystem::path(platform::programFolder()) / RELIGION_DISC_FROM_BIN;
    return folder.lexically_normal().string();
}

} // namespace app
