#pragma once
// The base of every layout-drawn control: a child window that draws itself
// from its screen's layout picture (the layout is the screen's, borrowed) and
// takes part in the shared palette while it exists. It cannot be created
// without a loaded layout, and it is always created visible.

#include "platform/ui/window.h"
#include "toolkit/cui_layout.h"
#include "toolkit/palette_serf.h"

class CCUIBaseWindow : public platform::Window, public CPaletteSerf {
public:
    explicit CCUIBaseWindow(CCUILayout* layout = nullptr) : layout_(layout) {}

    // Refused once the window exists.
    bool SetLayout(CCUILayout* layout);
    CCUILayout* GetLayout() const { return layout_; }
    bool IsCreated() const { return created_; }

    // Each returns the previous value; the flag changes only while switching
    // is allowed.
    bool SetDoubleBuffered(bool on);
    bool AllowDoubleBuffer(bool allow);
    bool IsDoubleBuffered() const { return doubleBuffered_; }

    // Moves and sizes the window to `r` (parent coordinates).
    void MoveTo(const platform::Rect& r, bool repaint = true) { move(r, repaint); }

    bool IsActive() const override { return created_; }
    void OnPaletteRealized(bool background) override;
    CSharedPalette* GetSerfPalette() const override;

protected:
    // Creates the child window, visible, with an empty title.
    bool CreateChild(platform::Window& parent, int id, const platform::Rect& r, uint32_t style = 0);
    bool HasLoadedLayout() const { return layout_ && layout_->IsLoaded(); }
    // The layout picture's palette as a background palette.
    void SelectLayoutPalette(platform::DeviceContext& dc) const;

    bool onCreate() override;
    void onDestroy() override;

private:
    CCUILayout* layout_;
    bool created_ = false;
    bool allowDoubleBuffer_ = true;
    bool doubleBuffered_ = false;
};
