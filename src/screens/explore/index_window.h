#pragma once
// The index window: the entry list and, once an entry is picked, the list of
// its items, each with a scroll bar and up and down arrows, and a back
// button. Picking an item tells the parent screen with command 115, the entry
// in the low 16 bits of the value and the item in the high 16.

#include "platform/ui/window.h"
#include "screens/explore/list_bocks.h"
#include "toolkit/cui_layout.h"
#include "toolkit/cui_tracker.h"

#include <array>
#include <string>
#include <vector>

class CIndex : public platform::Window {
public:
    static constexpr int kId = 115;
    static constexpr int kEntryList = 2004;
    static constexpr int kEntryScroll = 2005;
    static constexpr int kItemList = 2006;
    static constexpr int kItemScroll = 2007;
    // The arrows move the thumb by this many steps.
    static constexpr int kArrowSteps = 15;
    enum Button { kNone = -1, kBack = 0, kUp1, kDown1, kUp2, kDown2, kButtonCount };

    // Loads the layout and the index and builds the entry list; false when
    // the index or an entry's title can't be read.
    bool Create(platform::Window& parent);

    // The pointer is elsewhere on the screen: no block and no button is hot.
    void MouseLeft();

    const std::vector<std::string>& EntryTitles() const { return entryTitles_; }
    const std::vector<std::string>& ItemTitles() const { return itemTitles_; }
    int CurrentEntry() const { return currentEntry_; }
    bool SecondListExists() const { return secondList_; }
    int HotButton() const { return hot_; }
    const CListBocks& EntryList() const { return list1_; }
    const CListBocks& ItemList() const { return list2_; }
    const CCUITracker& EntryScroll() const { return scroll1_; }
    const CCUITracker& ItemScroll() const { return scroll2_; }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    void onMouseMove(platform::Point p, uint32_t keys) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    bool onCommand(const platform::Command& c) override;

private:
    bool BuildEntries();
    void PickEntry(int entry);
    // Sizes a list's scroll bar to its content: shown with the range 0 to
    // IndexScrollMax when the list scrolls, hidden otherwise.
    static bool SizeScrollBar(CCUITracker& bar, const CListBocks& list);
    void Scrolled(CListBocks& list, const CCUITracker& bar);
    void Arrow(CListBocks& list, CCUITracker& bar, bool up);
    int ButtonAt(platform::Point p) const;
    void SetHot(int button);
    // The image of a button in a state: 0 normal, 1 hover, 2 pressed.
    std::string ButtonImage(int button, int state) const;

    CCUILayout layout_;
    platform::FontPtr font_;
    CListBocks list1_, list2_;
    CCUITracker scroll1_, scroll2_;
    std::vector<std::string> entryTitles_, itemTitles_;
    int currentEntry_ = 0;
    bool secondList_ = false;
    int hot_ = kNone;
    int pressed_ = kNone;
    std::array<platform::Rect, kButtonCount> buttons_{};
};
