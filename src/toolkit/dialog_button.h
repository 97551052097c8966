#pragma once
// A dialog's layout-drawn button with a standard stand-in: when the layout
// lacks the button's pictures (its file missing or damaged), a plain push
// button with a caption takes the same place, so the dialog can still be
// answered with the pointer.

#include "platform/ui/button.h"
#include "toolkit/cui_button.h"

#include <string_view>

// Creates `drawn` from the layout names (as CCUIButton::CreateNamed) and moves
// it to `rect`; failing that, creates `standard` there with `caption`. False
// only when neither could be made.
bool PlaceDialogButton(CCUIButton& drawn, platform::Button& standard, platform::Window& parent,
                       int id, std::string_view normal, std::string_view pressed,
                       const char* disabled, const char* hover, std::string_view caption,
                       const platform::Rect& rect);
