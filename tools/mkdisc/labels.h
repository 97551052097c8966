#pragma once
// The Greek texts of the layouts and pages, read from the data files beside
// the generator's sources (key=value lines, UTF-8).

#include <map>
#include <string>
#include <string_view>

namespace mkdisc {

using TextTable = std::map<std::string, std::string, std::less<>>;

// False with the reason when the file can't be read.
bool LoadTextTable(const std::string& path, TextTable& out, std::string* error);
// The labels of labels.txt; the key itself when it has none.
const std::string& Label(std::string_view key);
void SetLabels(TextTable table);

} // namespace mkdisc
