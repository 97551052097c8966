#include "installer/core/command_line.h"

#include "installer/core/names.h"

#include <cctype>

namespace installer {
namespace {

// An option word names an option when it has at least three characters and is a
// prefix of the option's full name, in any case.
bool namesOption(const std::string& word, const std::string& fullName) {
    if (word.size() < 3 || word.size() > fullName.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if (std::tolower(c) != fullName[i])
            return false;
    }
    return true;
}

constexpr std::size_t maxParentPid = 63;

} // namespace

const char* usageText() {
    return "# Usage - VTPluginInstaller.exe -par[entpid] b5c \t\t-pat[h] "
           "c:\\windows\\system32\\vtplugin.ocx\n"
           "    Put double quotes around paths with spaces in them, please.\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& words) {
    CommandLine result;
    auto fail = [&](std::string message) {
        result.ok = false;
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.empty() || word[0] != '-')
            return fail("Unexpected argument \"" + word + "\"\n");
        std::string name = word.substr(1);
        if (namesOption(name, "path")) {
            if (i + 1 >= words.size())
                return fail("Expected dest install path, got end of args\n");
            const std::string& value = words[++i];
            // Installing anywhere but where asked would be wrong, so a path that does
            // not fit is an error rather than ignored.
            if (value.size() > names::maxPath)
                return fail("Dest install path is longer than 260 characters\n");
            result.destination = value;
        } else if (namesOption(name, "parentpid")) {
            if (i + 1 >= words.size())
                return fail("Expected handle to wait for, got end of args\n");
            const std::string& value = words[++i];
            if (value.size() <= maxParentPid)
                result.parentPid = value;
        }
        // Other options are ignored.
    }
    return result;
}

} // namespace installer
