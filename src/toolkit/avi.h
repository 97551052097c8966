#pragma once
// The title's video pane: a media window whose presses and releases go on to
// the screen, so that a click on the video acts as a click on the screen.

#include "toolkit/mci_wnd.h"

class CAVI : public CMciWnd {
protected:
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
};
