#pragma once
// The religion program as a function, so that a test build can run the same
// program with screens of its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ProgramExtras {
    // Registers further screens before start-up.
    std::function<void()> registerScreens;
    // The first screen instead of the intro.
    std::optional<std::string> firstScreen;
};

// Runs the program on the arguments after its name; the exit status.
int runReligion(const std::vector<std::string>& args, const ProgramExtras& extras = {});

} // namespace app
