#pragma once
// Surfaces saved as PNG (8-bit RGB), for screenshots and tools.

#include "platform/gfx/surface.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The PNG file bytes of a surface; nullopt for an empty surface or when the
// encoder fails.
std::optional<std::string> encodePng(const Surface& surface);
// Writes the PNG atomically; `error` receives the reason on failure.
bool writePng(const Surface& surface, std::string_view path, std::string* error = nullptr);

} // namespace platform
