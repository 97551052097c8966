#pragma once
// Registers what this room offers to the others by name: the full picture
// screen and the glossary dialog.

bool RegisterPopupScreens();
