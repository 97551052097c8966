#pragma once
// The text description `reltool cui pack` builds a layout file from.

#include "toolkit/cui_item.h"
#include "toolkit/cui_writer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reltool {

// The format, as `reltool help` shows it.
extern const char* const kCuiPackFormat;

struct CuiPackage {
    CuiFileContents contents;
    std::vector<std::unique_ptr<CCUIItem>> owned; // what contents.items points at
};

// Reads the description at `path` (pictures relative to its folder). On
// failure `error` says where and why.
std::optional<CuiPackage> readCuiDescription(const std::string& path, std::string& error);

// A PNG picture as an 8-bit bitmap in the program's palette; pixels more
// than half transparent take the transparent colour (magenta).
std::optional<platform::Dib> quantisePng(const std::string& path, std::string& error);

} // namespace reltool
