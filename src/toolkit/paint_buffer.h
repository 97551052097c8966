#pragma once
// The off-screen picture that a double-buffered control paints into before it
// copies the result to its window. A control's size comes from its layout, and
// a layout may give any rectangle up to 65535 pixels a side; only the part of
// the control that the window's device context can reach (at most the screen)
// and that is being painted is ever shown, so the buffer holds that part only.
// It draws in the control's own coordinates, like the window's context.

#include "platform/gfx/device_context.h"
#include "platform/gfx/surface.h"

class CPaintBuffer {
public:
    // `client` is the control's client rectangle and `area` the part being
    // painted (empty for all of it), both in the control's coordinates.
    CPaintBuffer(const platform::DeviceContext& target, const platform::Rect& client,
                 const platform::Rect& area);
    CPaintBuffer(const CPaintBuffer&) = delete;
    CPaintBuffer& operator=(const CPaintBuffer&) = delete;

    // Nothing of the control can show: there is nothing to paint.
    bool IsEmpty() const { return shown_.isEmpty(); }
    // The part the buffer covers, in the control's coordinates.
    const platform::Rect& Shown() const { return shown_; }
    platform::DeviceContext& Dc() { return dc_; }

    // Copies what the window shows into the buffer, or the buffer to the window.
    void CopyFrom(const platform::DeviceContext& target);
    void CopyTo(platform::DeviceContext& target) const;

private:
    platform::Rect shown_;
    platform::Surface surface_;
    platform::DeviceContext dc_;
};
