#pragma once
// The standard push button: a raised face with its caption, pushed in while
// the left button is held over it; a release over it sends the parent a
// command (the button's identifier, notification code 0, the button as
// sender). The default button of a dialog has a dark frame.

#include "platform/ui/window.h"

namespace platform {

inline constexpr uint32_t kButtonDefault = 0x0001; // style bit of the default button

class Button : public Window {
public:
    // How long Enter or Space shows the button pushed in.
    static constexpr int kKeyboardPressMs = 120;

    Button() { setNavigable(true); }
    bool createButton(Window& parent, int id, std::string_view caption, const Rect& rect,
                      uint32_t style = kStyleVisible);
    bool isPressed() const { return pressed_; }
    bool isDefault() const { return (style() & kButtonDefault) != 0; }
    // As a click: the command goes to the parent.
    void click();
    // Pushed in for a moment, and the command as a click sends it.
    bool pressFromKeyboard() override;

protected:
    void onPaint(DeviceContext& dc, const Rect& area) override;
    bool onEraseBackground(DeviceContext&) override { return true; }
    void onLeftDown(Point p, uint32_t keys) override;
    void onMouseMove(Point p, uint32_t keys) override;
    void onLeftUp(Point p, uint32_t keys) override;
    void onCaptureLost(Window* next) override;
    void onTimer(uint32_t id) override;
    void onEnable(bool) override { invalidate(); }
    void onSetText(const std::string&) override { invalidate(); }
    void onSetFocus(Window*) override { invalidate(); }
    void onKillFocus(Window*) override { invalidate(); }

private:
    void setPressed(bool on);
    bool tracking_ = false;
    bool pressed_ = false;
};

} // namespace platform
