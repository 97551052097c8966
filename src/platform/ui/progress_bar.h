#pragma once
// A progress bar: a sunken well filled from the left in blocks, in
// proportion to the position within the range.

#include "platform/ui/window.h"

namespace platform {

class ProgressBar : public Window {
public:
    bool createProgress(Window& parent, int id, const Rect& rect, uint32_t style = kStyleVisible);
    // An empty or reversed range is taken as 0 to 1; the position is kept inside it.
    void setRange(int low, int high);
    int low() const { return low_; }
    int high() const { return high_; }
    // Returns the previous position.
    int setPos(int pos);
    int pos() const { return pos_; }
    void setStep(int step) { step_ = step; }
    // Advances by the step, wrapping to the start past the end, as the system's does.
    int stepIt();
    // Pixels of the well filled at the present position.
    int filledWidth() const;

protected:
    void onPaint(DeviceContext& dc, const Rect& area) override;
    bool onEraseBackground(DeviceContext&) override { return true; }

private:
    int low_ = 0;
    int high_ = 100;
    int pos_ = 0;
    int step_ = 10;
};

} // namespace platform
