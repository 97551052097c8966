#pragma once
// Adds the aspects screens to the screens that can be made by name.
void RegisterAspectScreens();
