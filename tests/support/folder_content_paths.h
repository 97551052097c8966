#pragma once
// Content paths for tests: every content file lives in one folder. Remembers
// the names asked for, so tests can see what was resolved.

#include "content/content_paths.h"

#include <string>
#include <vector>

namespace testsupport {

class FolderContentPaths : public CContentPaths {
public:
    explicit FolderContentPaths(std::string folder) : folder_(std::move(folder)) {}
    std::string ResolveContentPath(std::string_view fileName, bool) const override {
        asked.emplace_back(fileName);
        return folder_ + "/" + std::string(fileName);
    }
    mutable std::vector<std::string> asked;

private:
    std::string folder_;
};

} // namespace testsupport
