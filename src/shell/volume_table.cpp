#include "shell/volume_table.h"

#include "platform/base/paths.h"

namespace {

// Whether `path` is `root` or lies under it, component-wise.
bool liesIn(std::string_view path, std::string_view root) {
    std::string r = platform::withTrailingSeparator(platform::toNativeSeparators(root));
    std::string p = platform::withTrailingSeparator(platform::toNativeSeparators(path));
    return !r.empty() && p.compare(0, r.size(), r) == 0;
}

} // namespace

std::optional<char> DriveLetterOf(const CVolumeTable& volumes, std::string_view folder) {
    std::optional<char> best;
    size_t bestLength = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        auto root = volumes.GetDriveRoot(letter);
        if (root && liesIn(folder, *root) && root->size() > bestLength) {
            best = letter;
            bestLength = root->size();
        }
    }
    return best;
}
