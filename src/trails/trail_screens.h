#pragma once
// Adds the trail editor and the trail viewer to the screens made by name.

void RegisterTrailScreens();
