#pragma once
// reltool disc ls IMAGE [PATH] and reltool disc extract IMAGE DIR.

#include "command.h"

#include <optional>

namespace reltool {

// The exit status of `disc ls` or `disc extract`; nullopt when the arguments
// are neither.
std::optional<int> runDiscImageCommand(const Args& a);

} // namespace reltool
