#pragma once
// The filter string of the file dialogs: pairs "description|patterns",
// separated and ended by '|' ("Trails (*.tsi)|*.tsi|All files (*.*)|*.*||"),
// where the patterns are ';'-separated wildcards with '*' and '?'.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
};

// The pairs in order; a missing pattern part makes the pair "*". Parsing stops
// at an empty description (the closing "||"). At most 64 pairs are kept.
std::vector<FileFilter> parseFileFilter(std::string_view filter);

// Whether a file name matches a wildcard, letter case ignored; "*.*" matches
// names without a dot too, as it always has.
bool matchesWildcard(std::string_view name, std::string_view pattern);
bool matchesFilter(std::string_view name, const FileFilter& filter);

} // namespace platform
