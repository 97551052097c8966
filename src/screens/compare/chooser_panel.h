#pragma once
// The small chooser panels that open over the comparison screens: a
// borderless child window showing a background picture and a column of
// layout buttons. A button press is reported to the opener as a command with
// a value, and the panel closes; a click on its background just closes it.
// The panel object lives as long as its opener; only its window comes and
// goes. Escape on the screen closes it as a click on its background does.

#include "platform/ui/weak_window.h"
#include "platform/ui/window.h"
#include "shell/screen_panel.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <memory>
#include <string>
#include <vector>

class CChooserPanel : public platform::Window, public CScreenPanel {
public:
    static constexpr int kFirstButton = 1025;
    static constexpr platform::ColorRef kTransparent = 0xFF00FF; // magenta

    bool IsOpen() const { return exists(); }
    void Close() { destroy(); }
    bool IsPanelOpen() const override { return IsOpen(); }
    void ClosePanel() override { Close(); }
    int ButtonCount() const { return int(buttons_.size()); }
    CCUIButton* Button(int position);
    CCUILayout* Layout() const { return layout_; }

public:
    // One button: its name (also where the layout places it) and the names of
    // its pressed, disabled and hover pictures (empty: none).
    struct ButtonSpec {
        std::string name, pressed, disabled, hover;
    };

protected:
    // Sized to the background picture, at `position` in the parent. False
    // when the window or a button can't be made; buttons made before the
    // failing one stay.
    bool CreatePanel(CCUILayout* layout, const std::string& background,
                     const std::vector<ButtonSpec>& buttons, uint32_t style,
                     platform::Point position, platform::Window& parent, uint32_t exStyle = 0);
    // What a press of the button at `position` does; by default it reports
    // the panel's command and value and closes.
    virtual void OnButton(int position);
    // The command and value the button at `position` reports.
    virtual int ReportCommand() const = 0;
    virtual int64_t ReportValue(int position) const { return position; }
    // Posts the report to the opener, then closes once the pressed button
    // has finished its own handling.
    void Report(int command, int64_t value);

    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    bool onCommand(const platform::Command& c) override;
    void onDestroy() override;

private:
    CCUILayout* layout_ = nullptr;
    std::string background_;
    std::vector<std::unique_ptr<CCUIButton>> buttons_;
    platform::WeakWindow<> opener_; // where the keyboard was before the panel opened
};
