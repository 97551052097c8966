#pragma once
// A label: text on the dialog's face, left, centred or right, wrapped at
// words unless it is a one-line label. It takes no input.

#include "platform/ui/window.h"

namespace platform {

inline constexpr uint32_t kStaticLeft = 0x0000;
inline constexpr uint32_t kStaticCenter = 0x0001;
inline constexpr uint32_t kStaticRight = 0x0002;
inline constexpr uint32_t kStaticNoWrap = 0x000C; // one line, cut at the right edge
inline constexpr uint32_t kStaticSunken = 0x1000; // a sunken edge round it, as status lines have

class StaticText : public Window {
public:
    bool createStatic(Window& parent, int id, std::string_view text, const Rect& rect,
                      uint32_t style = kStyleVisible);

protected:
    void onPaint(DeviceContext& dc, const Rect& area) override;
    bool onEraseBackground(DeviceContext&) override { return true; }
    void onSetText(const std::string&) override { invalidate(); }
    void onEnable(bool) override { invalidate(); }
};

// A frame with a caption in its top edge, round a group of controls.
class GroupBox : public Window {
public:
    bool createGroup(Window& parent, int id, std::string_view caption, const Rect& rect,
                     uint32_t style = kStyleVisible);

protected:
    void onPaint(DeviceContext& dc, const Rect& area) override;
    bool onEraseBackground(DeviceContext&) override { return true; }
    void onSetText(const std::string&) override { invalidate(); }
};

} // namespace platform
