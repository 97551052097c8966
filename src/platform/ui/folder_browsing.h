#pragma once
// Folder arithmetic shared by the file and folder dialogs, on native paths.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Without trailing separators, except for the root "/" itself.
std::string withoutTrailingSeparator(std::string_view folder);
// The folder above, or the same one at the root.
std::string parentFolder(std::string_view folder);
// The nearest existing folder at or above `folder` (relative paths, and
// the empty one, from the working folder); the home folder or "/" when none exists.
std::string existingFolderFor(std::string_view folder);
// Sorted names of the subfolders, hidden ones left out; a disc image file
// counts as one, since it opens as the folder of its files.
std::vector<std::string> subfolders(std::string_view folder);
// The folder of drive letter `letter` ('a' + bit of a unit mask) or empty.
std::string volumeFolder(char letter);
// The lowest drive letter in a unit mask, or 0.
char lowestDrive(uint32_t unitMask);

} // namespace platform
