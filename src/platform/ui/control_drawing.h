#pragma once
// The grey three-dimensional look shared by the standard controls.

#include "platform/gfx/device_context.h"

namespace platform {

inline constexpr ColorRef kColorFace = rgb(192, 192, 192);
inline constexpr ColorRef kColorLight = rgb(255, 255, 255);
inline constexpr ColorRef kColorShadow = rgb(128, 128, 128);
inline constexpr ColorRef kColorDark = rgb(0, 0, 0);
inline constexpr ColorRef kColorWindow = rgb(255, 255, 255);
inline constexpr ColorRef kColorHighlight = rgb(0, 0, 128);
inline constexpr ColorRef kColorHighlightText = rgb(255, 255, 255);

// Top and left edges in one colour, bottom and right in another.
void drawBevel(DeviceContext& dc, const Rect& r, ColorRef topLeft, ColorRef bottomRight);
// The two-pixel sunken edge of edit fields, list boxes and progress bars;
// returns the rectangle inside it.
Rect drawSunkenEdge(DeviceContext& dc, const Rect& r);
// A one-pixel dotted rectangle, as keyboard focus is shown.
void drawFocusRect(DeviceContext& dc, const Rect& r);
// The text that a control draws in its client area, in its font or the system's.
void selectControlFont(DeviceContext& dc, const FontPtr& font);

} // namespace platform
