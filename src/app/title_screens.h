#pragma once
// Every screen class of the title, registered by name before start-up.

namespace app {

void RegisterTitleScreens();

} // namespace app
