#include "toolkit/dialog_button.h"

bool PlaceDialogButton(CCUIButton& drawn, platform::Button& standard, platform::Window& parent,
                       int id, std::string_view normal, std::string_view pressed,
                       const char* disabled, const char* hover, std::string_view caption,
                       const platform::Rect& rect) {
    if (drawn.CreateNamed(parent, id, normal, pressed, disabled, hover)) {
        drawn.MoveTo(rect);
        return true;
    }
    return standard.createButton(parent, id, caption, rect);
}
