#pragma once
// Path texts. The title's names use backslashes and sometimes a drive
// prefix; both separators are accepted everywhere here, and joins use the
// native one.

#include <string>
#include <string_view>

namespace platform {

inline constexpr char kNativeSeparator = '/';

inline bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

struct PathParts {
    std::string folder;    // as given, with its trailing separator; empty when none
    std::string name;      // file name without its extension
    std::string extension; // from the last dot of the file name, dot included; may be empty
};

// Splits a path; a drive prefix such as "d:" is dropped.
PathParts splitPath(std::string_view path);

// The last component: name and extension.
std::string fileNameOf(std::string_view path);

// The path without a drive prefix such as "d:" (only a letter and a colon count).
std::string_view stripDrive(std::string_view path);

// Every separator turned native.
std::string toNativeSeparators(std::string_view path);

// The folder with a separator at its end (the native one when one is added).
// An empty folder stays empty: it means "here", not the root.
std::string withTrailingSeparator(std::string_view folder);

// folder + name with exactly one native separator between them; the name's
// own separators are made native. An empty folder yields the name alone.
std::string joinPath(std::string_view folder, std::string_view name);

// The folder that holds the running program, ending in a separator.
std::string programFolder();

} // namespace platform
