#pragma once
// Making the backend that the command line's options ask for, one way for the
// program and for every demo: the headless backend with its script loaded (on
// the virtual clock, unless asked otherwise) or the SDL backend's window, and
// for a run without a script the mount table watched for volumes.

#include "platform/backend/backend.h"
#include "platform/backend/backend_options.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// What the program itself adds to the options.
struct BackendSetup {
    std::string program;            // the name its messages start with
    std::string title;              // the window's caption
    bool realTimeScript = false;    // a script runs on the system clock
    std::optional<bool> fullScreen; // the window's first mode; none: the backend's own
};

// The backend, or none with `error` set to the line to print on standard
// error (platform_backend_sdl).
std::unique_ptr<Backend> makeBackend(const BackendOptions& options, const BackendSetup& setup,
                                     std::string& error);

// The headless half of makeBackend, for programs that never open a window
// (platform_backend, without SDL).
std::unique_ptr<Backend> makeHeadlessBackend(const BackendOptions& options,
                                             const BackendSetup& setup, std::string& error);

} // namespace platform
