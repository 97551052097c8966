#pragma once
// The command-line options that choose and shape the backend.

#include "platform/base/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct BackendOptions {
    bool headless = false;
    std::optional<std::string> script; // --script FILE (implies --headless)
    Size desktop{640, 480};            // --desktop WxH
    std::vector<std::string> drives;   // --drive d=/path, repeatable
    int scale = 0;             // --scale N: whole factor of the window (0: largest that fits)
    bool linearFilter = false; // --filter linear (the default is nearest)
};

// Takes the backend's options out of `args` (the program name excluded) and
// leaves the rest in order. False with `error` set on a malformed option.
bool takeBackendOptions(std::vector<std::string>& args, BackendOptions& out, std::string& error);

} // namespace platform
