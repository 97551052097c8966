#pragma once
// The title's part of the automation state line before the main frame
// exists: the selection, what is on view, the trail and the start-up's
// progress, and where the content lies.

#include "platform/ui/json_writer.h"

class CReligionApp;

namespace app {

void fillAppState(platform::JsonObject& state, const CReligionApp& app);

} // namespace app
