#pragma once
// What the title says aloud, through the window system's voice (silent when
// there is none or it is off).

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {
class Window;
}

// Says `text` through the voice of `from`'s window system.
void Say(const platform::Window& from, std::string_view text);

// A control as a voice names it: its label, then "μη διαθέσιμο" when it is
// disabled and "επιλεγμένο" when it is marked; a control without a label is
// named by its layout name or class, never by silence.
std::string FocusAnnouncement(const platform::Window& control);
// Says it: what is heard when the focus lands on `control`.
void announceFocus(platform::Window& control);

// Joins the parts that have text with ", ".
std::string JoinSpoken(std::initializer_list<std::string_view> parts);
