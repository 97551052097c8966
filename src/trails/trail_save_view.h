#pragma once
// The trail viewer: the items of the current trail one at a time, each
// item's picture scaled to its frame beside its page, with a line giving its
// place in the trail. Arrows step back and forth; SELECT picks an item from
// a list. Pages show only what the viewer asks for: a link followed inside a
// page is cancelled.

#include "platform/gfx/font.h"
#include "shell/context_window.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "toolkit/dib.h"
#include "toolkit/ms_dbrowser.h"

#include <array>
#include <memory>
#include <string>

class CReligionApp;
class CToolBox;
class CTrailSaveView;

// The viewer's page pane: it lets through one navigation after each item
// shown, and no other.
class CTrailPagePane : public CMSDbrowser {
public:
    explicit CTrailPagePane(CTrailSaveView& view) : view_(view) {}

protected:
    bool AllowNavigation(const platform::NavigationRequest& request) override;

private:
    CTrailSaveView& view_;
};

// What the editor pushes the viewer with: the item to start at.
struct CTrailSaveViewParams {
    int start = 0;
};

class CTrailSaveView : public CContextWindow {
public:
    enum CommandId { kSelect = 0x8001, kLeft = 0x8002, kRight = 0x8003 };
    static constexpr const char* kLayoutFile = "trailview.cui";
    static constexpr int kFontHeight = 16;
    static constexpr platform::Rect kToolBoxClosed{2, 445, 136, 476};
    static constexpr platform::Rect kToolBoxOpen{2, 445, 639, 476};

    CTrailSaveView();
    ~CTrailSaveView() override; // the tool box is only declared here

    // Starts at the first item without a parameter.
    bool AcceptsParam(const CContextParam& param) const override {
        return !param.has_value() || ParamAs<CTrailSaveViewParams>(param) != nullptr;
    }
    bool CreateContext(const CContextParam& param) override;
    // Back on view: an editor opened from here may have changed the trail,
    // so the viewer takes it as it is now.
    bool Reactivate() override;
    std::string AutomationState() const override;

    // Shows item i of the trail; nothing when there is none.
    void ShowItem(int i);
    void Left();
    void Right();
    void Select();

    int CurrentIndex() const { return current_; }
    int Total() const { return total_; }
    // The position line: "n από N", or nothing for an empty trail.
    std::string InfoText() const;
    // Where the picture is drawn, in the screen's coordinates.
    platform::Rect PictureRect() const;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    bool onCommand(const platform::Command& c) override;

private:
    friend class CTrailPagePane;
    // An empty trail: no picture, no page, no position line.
    void ShowNothing();
    // The page pane, unless it is there already.
    void MakePane();

    // The before-navigate rule: the flag is spent either way.
    bool TakeNavigation();

    CReligionApp* app_ = nullptr;
    CCUILayout layout_;
    std::array<CCUIButton, 3> buttons_;
    CDib picture_;
    CTrailPagePane pane_{*this};
    platform::Rect pictureFrame_, textFrame_, infoFrame_;
    platform::FontPtr font_;
    std::unique_ptr<CToolBox> toolBox_;
    int current_ = 0;
    int total_ = 0;
    bool navigationAllowed_ = false;
    int refused_ = 0; // navigations cancelled, for scripted checks
    bool selecting_ = false;
};
