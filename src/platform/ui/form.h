#pragma once
// A modeless form: a top-level window on the dialog's grey face, centred on
// the screen, that stays up while the program goes on working (a progress
// window). It may have a caption or none.

#include "platform/ui/window.h"

namespace platform {

class Form : public Window {
public:
    // Creates and shows the form with a client area of `clientSize`; an
    // empty caption makes a captionless window with a thin raised frame.
    bool createForm(WindowSystem& system, Window* owner, Size clientSize,
                    std::string_view caption = {});

protected:
    void onPaint(DeviceContext& dc, const Rect& area) override;
};

} // namespace platform
