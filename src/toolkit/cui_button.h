#pragma once
// The state button: a layout-drawn button with four looks (normal, pressed,
// hover, disabled), each a rectangle of the layout picture the button's own
// size. An ordinary button sends its command when released over it; a toggle
// keeps its pressed look between clicks; an act-on-press button sends its
// command on the way down. The parent gets the command message with the
// button's identifier and code 0, the button as sender.
//
// Screens name the looks after the button: NAME (normal, also where the
// button sits), NAME "_HI" (pressed), NAME "_MID" (hover); without a disabled
// look the normal one is shown dimmed by a dot pattern.

#include "toolkit/cui_base_window.h"

#include <array>
#include <string>
#include <string_view>

// Sent to the parent before a caption is drawn, so that it may set colours:
// wParam is the DeviceContext*, the button is the source.
inline constexpr uint32_t kMsgControlColourButton = 0x0135;

class CCUIButton : public CCUIBaseWindow {
public:
    enum State { kNormal = 0, kPressed = 1, kHover = 2, kDisabled = 3 };
    enum Tracking { kIdle = 0, kHoverTracking = 1, kPressTracking = 2 };

    // The disabled look: its 0 bits take the text colour, ANDed onto the
    // image by kPatAndDest; the 1 bits leave it showing.
    static constexpr std::array<uint8_t, 8> kDisabledPattern = {0xAA, 0xFF, 0x55, 0xFF,
                                                                0xAA, 0xFF, 0x55, 0xFF};

    explicit CCUIButton(CCUILayout* layout = nullptr) : CCUIBaseWindow(layout) {}

    // Looks the names up in the layout; null disabled or hover names mean
    // none. Fails when the window exists, the layout is missing or not
    // loaded, or a given name is not in it.
    virtual bool CreateNamed(platform::Window& parent, int id, std::string_view normal,
                             std::string_view pressed, const char* disabled = nullptr,
                             const char* hover = nullptr);
    virtual bool CreateRects(platform::Window& parent, int id, const platform::Rect& normal,
                             const platform::Rect& pressed,
                             const platform::Rect* disabled = nullptr,
                             const platform::Rect* hover = nullptr);
    virtual bool CreateToggleNamed(platform::Window& parent, int id, std::string_view normal,
                                   std::string_view pressed, const char* disabled = nullptr);
    virtual bool CreateToggleRects(platform::Window& parent, int id, const platform::Rect& normal,
                                   const platform::Rect& pressed,
                                   const platform::Rect* disabled = nullptr);
    virtual bool CreatePressNamed(platform::Window& parent, int id, std::string_view normal,
                                  std::string_view pressed, const char* disabled = nullptr);
    virtual bool CreatePressRects(platform::Window& parent, int id, const platform::Rect& normal,
                                  const platform::Rect& pressed,
                                  const platform::Rect* disabled = nullptr);

    // The previous state, or -1 (nothing changed) when the window does not
    // exist, the state is not 0 to 3, or it is hover without a hover look.
    int SetState(int state);
    int GetState() const { return state_; }
    int GetTracking() const { return tracking_; }
    bool IsToggle() const { return toggle_; }
    bool IsActOnPress() const { return actOnPress_; }
    bool HasHover() const { return hasHover_; }
    bool HasDisabledImage() const { return !noDisabledImage_; }
    // The layout name the button was created with (empty for CreateRects).
    const std::string& GetLayoutName() const { return layoutName_; }
    // The source rectangle of a state in the layout picture.
    platform::Rect GetSourceRect(int state) const;

    // A caption centred in `captionRect` (button coordinates); false, and no
    // caption, when the window does not exist or either rectangle cut to the
    // button is empty.
    bool SetCaption(std::string_view text, const platform::Rect& captionRect,
                    const platform::Rect& secondRect, platform::ColorRef textColour,
                    platform::ColorRef disabledColour);
    // Over the whole button, black.
    bool SetCaption(std::string_view text);

    // Enter or Space on the focused button: a toggle flips and sends its
    // command; any other button shows its pressed look for a moment and sends
    // its command at once, as a click (or, acting on press, a press) does.
    bool pressFromKeyboard() override;
    static constexpr int kKeyboardPressMs = 120;
    bool HasCaption() const { return hasCaption_; }

    // The label of its layout name (the name itself when the table has
    // none), followed by its caption when it shows one; a toggle that is
    // down is marked.
    std::string accessibleLabel() const override;
    bool accessibleMarked() const override { return toggle_ && state_ == kPressed; }
    const platform::Rect& GetCaptionRect() const { return captionRect_; }
    const platform::Rect& GetSecondCaptionRect() const { return secondRect_; }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onMouseMove(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    void onCaptureLost(platform::Window* next) override;
    void onTimer(uint32_t id) override;
    void onEnable(bool on) override;
    void onDestroy() override;
    void onSetFont(platform::FontPtr font, bool redraw) override;
    void onSetText(const std::string&) override;

private:
    bool NamedRects(std::string_view normal, std::string_view pressed, const char* disabled,
                    const char* hover, CCUIRect out[4]) const;
    void Paint(platform::DeviceContext& dc, const platform::Rect& area);
    void DrawCaption(platform::DeviceContext& dc);
    // Changes the state and repaints at once.
    void Show(int state);
    void Notify();

    int state_ = kNormal;
    int tracking_ = kIdle;
    bool toggle_ = false;
    bool actOnPress_ = false;
    bool keyboardPressed_ = false; // the pressed look is a key's, for a moment
    platform::Rect normal_, pressed_, disabled_, hover_;
    bool hasHover_ = false;
    bool noDisabledImage_ = false;
    std::string layoutName_;
    bool hasCaption_ = false;
    platform::Rect captionRect_, secondRect_;
    platform::ColorRef textColour_ = 0;
    platform::ColorRef disabledColour_ = 0;
};
