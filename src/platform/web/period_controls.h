#pragma once
// Form controls and the missing-picture box as the browser control of around
// 2000 drew them: a sunken white field, a raised grey button, a box with a
// thin inset edge and the picture's alt text. The controls are inert.

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"
#include "platform/web/presentational.h"

#include <string>
#include <string_view>

namespace platform {

enum class ControlKind {
    None,
    Hidden,
    TextField,
    CheckBox,
    Radio,
    Button,
    Select,
    ListBox,
    TextArea
};

// What an <input>, <select>, <textarea> or <button> is drawn as.
ControlKind controlKind(std::string_view tag, const AttributeLookup& attribute);

// The control's size and look as CSS declarations (its whole box).
std::string controlStyle(std::string_view tag, const AttributeLookup& attribute);

// What the control shows: a button's label, a field's text, the chosen
// option of a drop-down list, or a list box's options one a line (given by
// the caller, which knows the options).
std::string controlLabel(ControlKind kind, const AttributeLookup& attribute);

// The width of a text in the controls' font.
int controlTextWidth(const std::string& text);

// Draws the control over its box (the edges included).
void drawControl(DeviceContext& dc, const Rect& box, ControlKind kind, const std::string& label,
                 bool checked, bool password);

// The box of a picture that cannot be shown, sized for its alt text.
Size imagePlaceholderSize(const std::string& alt);
void drawImagePlaceholder(DeviceContext& dc, const Rect& box, const std::string& alt);

} // namespace platform
