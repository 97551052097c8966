#pragma once
// The strip at the foot of a screen with the six tools offered everywhere:
// export the page on view, back, main menu, glossary, trail editor and index.
// Closed it shows a small tab; the pointer resting on it opens the strip and
// the buttons appear one after another; leaving it folds it up again. Each
// screen that offers it owns one as a member and creates it in its own
// window. F10 opens it from the keyboard at once, its first button focused.

#include "platform/ui/weak_window.h"
#include "platform/ui/window.h"
#include "shell/screen_panel.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <array>
#include <memory>

class CToolBox : public platform::Window, public CScreenPanel {
public:
    static constexpr int kWindowId = 100;
    static constexpr uint32_t kTimerHover = 99;  // the pointer rests on the closed tab
    static constexpr uint32_t kTimerLeave = 100; // watches for the pointer leaving
    static constexpr uint32_t kTimerReveal = 101;
    static constexpr int kHoverMs = 500;
    static constexpr int kLeaveMs = 500;
    static constexpr int kRevealMs = 200;
    enum CommandId {
        kExport = 1025,
        kBack = 1026,
        kMenu = 1027,
        kGlossary = 1028,
        kTrailSave = 1029,
        kIndex = 1030,
    };
    static constexpr int kButtonCount = 6;
    // The transparent colour of the strip's picture.
    static constexpr platform::ColorRef kTransparent = 0x6015F7;

    // Where the screens put it unless they say otherwise.
    static constexpr platform::Rect kClosedRect{2, 445, 136, 476};
    static constexpr platform::Rect kOpenRect{2, 445, 639, 476};

    explicit CToolBox(const platform::Rect& closed = kClosedRect,
                      const platform::Rect& open = kOpenRect);

    void SetRects(const platform::Rect& closed, const platform::Rect& open);
    // Creates the strip as a visible child of `owner` at the closed
    // rectangle, then its buttons. True even without its layout: the strip
    // then has a plain face and no buttons. False only when the window
    // can't be made.
    bool Create(platform::Window& owner);
    void Open();
    void Close();
    void Toggle();
    // Opens the strip at once with every button shown and focuses the first
    // (BACK); it stays open until Escape, a command or the pointer passing
    // over it and away, and the focus then goes back where it was.
    void OpenFromKeyboard();

    // CScreenPanel
    bool IsPanelOpen() const override { return open_; }
    void ClosePanel() override { Close(); }

    bool IsOpen() const { return open_; }
    bool IsHoverPending() const { return hoverPending_; }
    // How many buttons the opening has shown.
    int RevealStep() const { return revealStep_; }
    // The button of a command identifier, or null.
    CCUIButton* GetButton(int id);
    const CCUILayout& Layout() const { return layout_; }

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onMouseMove(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    void onTimer(uint32_t id) override;
    bool onCommand(const platform::Command& c) override;

private:
    void createButtons();
    void collapseButtons();
    void revealNext();
    // The focus goes back where it was before the keyboard opened the strip.
    void giveFocusBack();
    // The button of slot i, or null.
    platform::Window* buttonWindow(int i);

    bool open_ = false;
    bool hoverPending_ = false;
    platform::Rect closedRect_;
    platform::Rect openRect_;
    CCUILayout layout_;
    std::array<std::unique_ptr<CCUIButton>, kButtonCount> buttons_;
    CCUIRect tab_;
    CCUIRect tabOpen_;
    bool hasTab_ = false;
    int revealStep_ = 0;
    bool keyboardOpened_ = false;
    platform::WeakWindow<> focusBefore_;
};
