#pragma once
// Font specifications carried by layout string items:
//   "Face Name" [word [word [word]]]
// where a word is "bold", "italic", or a size such as 12pixels or 14pt.

#include "platform/gfx/font.h"

#include <optional>
#include <string_view>

// The font a specification asks for; nullopt when the text does not begin
// with a quoted, non-empty face name.
std::optional<platform::FontDescription> ParseFontSpec(std::string_view spec);

// Replaces `font` with the font of the specification. False, and `font`
// empty, when the specification is refused or no such font can be made.
bool CreateFontFromSpec(platform::FontPtr& font, std::string_view spec);
