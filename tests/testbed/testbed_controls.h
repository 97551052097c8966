#pragma once
// A test-only screen with one of each layout-drawn control, on the sample
// disc's own layouts: buttons of the main menu (a hover button, a toggle, an
// act-on-press button, one that key "d" disables and enables, one without a
// hover look), the aspects screen's position bar bound to a small video and
// its slider, and the index's scroll tracker. Every notification is printed
// on standard output and shown at the screen's foot.

#include "shell/context_window.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "toolkit/cui_slider.h"
#include "toolkit/cui_tracker.h"
#include "toolkit/mci_wnd.h"
#include "toolkit/prog_bar.h"

#include <string>

class CTestbedControls : public CContextWindow {
public:
    enum Id { kSlider = 20, kBar = 21, kTracker = 22 };

    CTestbedControls();

    bool CreateContext(const CContextParam& param) override;

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onCommand(const platform::Command& c) override;
    void onHScroll(int code, int pos, platform::Window* bar) override;
    bool onKeyDown(int key) override;

private:
    void Report(std::string line);

    CCUILayout menu_, aspects_, index_;
    CCUIButton buttons_[5];
    CCUISlider slider_{&aspects_};
    CProgBar bar_;
    CCUITracker tracker_;
    CMciWnd video_;
    std::string last_ = "-";
};
