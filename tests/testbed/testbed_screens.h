#pragma once
// Screens that exist only in the test build.

#include "shell/context_window.h"

// A grey 640 × 480 screen that pushes the template screen when clicked, so
// that scripts can go forward and back.
class CTestbedLauncher : public CContextWindow {
public:
    bool CreateContext(int64_t param) override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
};

// A grey screen on which key "a" gives the frame the system menu's About
// command, so that scripts can open the about box.
class CTestbedSystemMenu : public CContextWindow {
public:
    bool CreateContext(int64_t param) override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onKeyDown(int key) override;
};

// Every test-only screen, and the template.
void RegisterTestbedScreens();
