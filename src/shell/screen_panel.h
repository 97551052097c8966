#pragma once
// A panel that opens over part of a screen (a chooser, the tool box's
// strip): Escape on the screen closes the topmost one that is open before
// it does anything else.

class CScreenPanel {
public:
    virtual ~CScreenPanel() = default;
    virtual bool IsPanelOpen() const = 0;
    virtual void ClosePanel() = 0;
};
