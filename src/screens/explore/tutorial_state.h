#pragma once
// The tutorial as the scripted runs' state line shows it.

#include <string>

// A JSON object with the current show (from 1), whether its start is
// pending, the player's show, picture and visibility, and the highlighted
// buttons (from 1); "null" when the screen on view is not the tutorial.
std::string TutorialStateJson();
