#pragma once
// Addresses of pages: file paths (either separator) and file: addresses, with
// an optional #fragment, and links resolved against the page they are on.

#include <string>
#include <string_view>

namespace platform {

struct PageAddress {
    std::string path;     // the file, as given (not looked up); empty for "#x" alone
    std::string fragment; // after '#', without it
    bool isFile = true;   // false for other schemes (http:, mailto:, javascript:)
};

PageAddress parsePageAddress(std::string_view address);

// A link's address resolved against the page it is on ("sub/b.htm" on
// "/c/a.htm" is "/c/sub/b.htm"; "#x" is the page itself with the fragment).
// Absolute paths, file: and other schemes are returned as they are.
std::string resolveLink(std::string_view href, std::string_view pagePath);

// "." and ".." taken out of a path lexically; separators become '/'.
std::string normalizePath(std::string_view path);

} // namespace platform
