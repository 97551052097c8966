#pragma once
// The pattern for new screens: a white window with one line of text that
// goes back when clicked. Nothing in the title pushes it.

#include "shell/context_window.h"

class CContextTemplate : public CContextWindow {
public:
    static constexpr const char* kText = "This is a Template Context window. Click to go back.";

    bool CreateContext(const CContextParam& param) override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
};

// Adds CContextTemplate to the screens that can be made by name.
bool RegisterContextTemplate();
