#pragma once
// Expansion of files packed by the old "compress.exe" (the SZDD format, LZSS
// with a 4 KB window). Discs of the time stored some pages that way; copying
// one out must give the reader the expanded page.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True when the data starts with the SZDD signature.
bool isSzdd(std::string_view data);

// The expanded bytes of an SZDD file held in memory, or nullopt with `error`
// set when the data is not SZDD, uses another method, or is damaged: the
// compressed stream must expand to exactly the length its header states.
std::optional<std::string> expandSzdd(std::string_view data, std::string* error = nullptr);

struct ExpandResult {
    bool ok = false;
    bool expanded = false;     // the source was SZDD (otherwise copied unchanged)
    std::string error;         // why it failed, naming the file
    bool sourceFailed = false; // the failure was in reading the source, not in writing
};

// The expanding copy: writes the expanded bytes of an SZDD source, or the
// source's bytes unchanged, to `destination`, replacing it atomically. On
// failure the destination is left as it was.
ExpandResult expandingCopy(std::string_view source, std::string_view destination);

} // namespace platform
