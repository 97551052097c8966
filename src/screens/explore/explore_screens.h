#pragma once
// The explore screens that can be made by class name.

// Registers CQuizMenu, CQuizQuest and CIndexContext.
void RegisterExploreScreens();
