#pragma once
// A believer's personal view on the issue slide on view: the portrait, a text
// page, a spoken recording played and paused with a position bar, and a
// caption naming the speaker. The issues matrix opens it with the slide's
// "view" value, which names the page and the recording.

#include "content/personal_view_files.h"
#include "platform/gfx/font.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_layout.h"
#include "toolkit/dib.h"
#include "toolkit/mci_wnd.h"
#include "toolkit/ms_dbrowser.h"
#include "toolkit/prog_bar.h"

#include <cstdint>
#include <memory>
#include <string>

// What a screen pushes the personal view with: the view's name.
struct CPViewParams {
    std::string view;
};

class CPView : public CContextWindow {
public:
    static constexpr const char* kLayout = "PView.cui";
    static constexpr int kBarId = 1025;
    static constexpr platform::ColorRef kTransparent = platform::rgb(255, 0, 255);
    static constexpr int kCaptionHeight = 16;
    static constexpr platform::Rect kToolBoxClosed{2, 445, 136, 476};
    static constexpr platform::Rect kToolBoxOpen{2, 445, 639, 476};

    CPView();

    // Without a parameter: the layout, an empty page and the position bar;
    // with a CPViewParams, that view. Fails only when the window can't be made.
    bool AcceptsParam(const CContextParam& param) const override {
        return !param.has_value() || ParamAs<CPViewParams>(param) != nullptr;
    }
    bool CreateContext(const CContextParam& param) override;
    // Covered: the recording pauses.
    void Deactivate() override;
    // On view again: what this screen shows is published again, so that the
    // screens that were above it leave nothing of theirs to the trails.
    bool Reactivate() override;
    std::string AutomationState() const override;

    const std::string& View() const { return view_; }
    const CPViewFiles& Files() const { return files_; }
    const std::string& CaptionText() const { return captionText_; }
    const platform::FontDescription& CaptionFont() const { return captionFont_; }
    bool HasRecording() const { return recordingOpen_; }
    const CProgBar& Bar() const { return bar_; }

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point, uint32_t) override {}

private:
    void CreateCaptionFont();
    void Load();
    void Publish();

    CCUILayout layout_;
    CCUIRect image_, text_, caption_, barRect_;
    CDib portrait_;
    CMSDbrowser pane_;
    std::unique_ptr<CMciWnd> recording_;
    CProgBar bar_;
    platform::FontDescription captionFont_;
    platform::FontPtr font_;
    std::string captionText_;
    CToolBox toolBox_{kToolBoxClosed, kToolBoxOpen};

    std::string view_;
    bool hasView_ = false;
    CPViewFiles files_;
    bool recordingOpen_ = false;
};

// Adds CPView to the screens that can be made by name.
bool RegisterPViewScreens();
