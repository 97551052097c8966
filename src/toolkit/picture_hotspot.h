#pragma once
// A place for the keyboard over a picture that opens when clicked: a child
// window over the picture's area that the focus can reach, so that Enter or
// Space does what the click does. It paints nothing (the screen under it
// draws the picture, and the focus ring frames it), and every pointer event
// it gets goes on to the screen at the same point, so the mouse works as if
// it were not there. It should be the screen's first child: the controls made
// after it lie above it and keep their clicks.

#include "platform/ui/window.h"

#include <functional>
#include <string>

class CPictureHotspot : public platform::Window {
public:
    // Made hidden, over nothing, as a child of `screen`; `press` is what a
    // click on the picture does.
    bool Create(platform::Window& screen, std::function<void()> press);

    // Over `area` (the screen's coordinates) and shown, the picture being
    // `caption` (may be empty); an empty area hides it.
    void Place(const platform::Rect& area, std::string caption);

    // "Εικόνα", then the caption when there is one.
    std::string accessibleLabel() const override;
    bool pressFromKeyboard() override;
    platform::CursorShape cursorAt(platform::Point client) override;
    int64_t handle(const platform::Message& m) override;

protected:
    bool onEraseBackground(platform::DeviceContext&) override { return true; }

private:
    std::function<void()> press_;
    std::string caption_;
};
