#pragma once
// The backend's own settings in the profile, section [Display], kept apart
// from the title's sections: Scale=N (1 to 16, or "auto"), Filter=nearest|linear,
// Windowed=yes|no, Language=el|en, and section [Access]: Speech=yes|no. They are
// the defaults the command line then overrides.

#include "app/command_line.h"

#include <string>
#include <vector>

namespace platform {
class Profile;
}

namespace app {

inline constexpr const char* kDisplaySection = "Display";
inline constexpr const char* kAccessSection = "Access";

// The options with the settings of `profile` applied; a value that is not
// understood is left out and named in `warnings`, one line each.
Options displayDefaults(const platform::Profile& profile, std::vector<std::string>& warnings);

} // namespace app
