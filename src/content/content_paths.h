#pragma once
// The content-location service as the content readers see it: a bare content
// file name in, the full path of the file out. The application provides it
// from its content map; tests provide a folder.

#include <string>
#include <string_view>

class CContentPaths {
public:
    virtual ~CContentPaths() = default;
    // Never fails: the path returned may name a file that does not exist.
    virtual std::string ResolveContentPath(std::string_view fileName, bool preferRapid) const = 0;
};
