#pragma once
// The index screen: the index window with its two lists, the title of the
// item picked, and GO, which opens the aspect matrix or the issues matrix at
// that item's slide.

#include "screens/explore/index_window.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <string>

class CIndexContext : public CContextWindow {
public:
    static constexpr int kGoCommand = 1025;
    static constexpr const char* kNoSelection = "Δεν έχει γίνει επιλογή";

    CIndexContext();

    bool CreateContext(const CContextParam& param) override;
    bool Reactivate() override;

    int SelectedEntry() const { return selectedEntry_; }
    int SelectedItem() const { return selectedItem_; }
    const std::string& SlideTitle() const { return slideTitle_; }
    const CIndex& Index() const { return index_; }
    // The screen GO asked for last; empty before.
    const std::string& LastRequest() const { return lastRequest_; }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    bool onCommand(const platform::Command& c) override;
    void onMouseMove(platform::Point p, uint32_t keys) override;

private:
    void Pick(int entry, int item);
    void Go();

    CCUILayout layout_;
    CToolBox toolBox_;
    CIndex index_;
    CCUIButton go_{&layout_};
    platform::FontPtr titleFont_;
    CCUIRect titleRect_;
    int selectedEntry_ = -1;
    int selectedItem_ = -1;
    std::string slideTitle_ = kNoSelection;
    std::string lastRequest_;
};
