#pragma once
// The installer's command line: -pat[h] DEST and -par[entpid] VALUE.

#include <optional>
#include <string>
#include <vector>

namespace installer {

struct CommandLine {
    bool ok = true;
    std::optional<std::string> destination;
    std::optional<std::string> parentPid; // accepted, not acted on
    std::string error;                    // why parsing ended, when not ok
};

// Parses the words after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& words);

// Printed after every command-line error.
const char* usageText();

} // namespace installer
