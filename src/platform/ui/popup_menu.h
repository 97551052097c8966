#pragma once
// A popup menu: a column of items on a raised grey panel, run modally over
// its owner until an item is chosen or the menu is dismissed. Up and Down
// move between the enabled items (round the ends), Home and End go to the
// first and last, Enter chooses, a mnemonic letter chooses its item, Escape
// dismisses. The pointer highlights the enabled item under it and a release
// there chooses it; a press outside the menu dismisses it and goes no
// further. Each item is a child window captioned as the learner reads it, so
// that a script presses it by that caption.

#include "platform/ui/dialog.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MenuItem {
    int id = 0;       // 0: a separator
    std::string text; // '&' marks the mnemonic ("&&" is an '&'); a tab starts the shortcut shown at
                      // the right
    bool enabled = true;
};

// What the learner reads of an item's text: the mnemonic marks gone, the
// shortcut left out.
std::string menuItemCaption(std::string_view text);
// The shortcut after the tab, or nothing.
std::string menuItemShortcut(std::string_view text);
// The mnemonic character of an item's text (lower case for ASCII), or 0.
char32_t menuItemMnemonic(std::string_view text);

class PopupMenu : public Dialog {
public:
    PopupMenu();
    ~PopupMenu() override;

    // Shows `items` with the menu's top-left at `at` (screen coordinates),
    // moved as far as needed to stay on the screen, modal over the top-level
    // window of `owner`, the first enabled item highlighted. Returns the id of
    // the item chosen, or 0 when the menu was dismissed or could not be made.
    int track(WindowSystem& system, Window* owner, Point at, std::vector<MenuItem> items);

    const std::vector<MenuItem>& items() const { return items_; }
    // The highlighted item's index, or -1.
    int highlighted() const { return highlighted_; }
    // An item's rectangle in client coordinates.
    Rect itemRect(int index) const;
    // The item at a client point, or -1 (separators included).
    int itemAt(Point p) const;
    // The size the items need.
    Size measure() const;

    std::string automationKind() const override { return "menu"; }
    // The captions of the items, one a line.
    std::string automationText() const override;
    // "items": each item's caption and whether it is enabled; "highlighted":
    // the caption of the highlighted item, or null.
    void automationDetails(JsonObject& out) const override;

    // Drawing of one item into its row (called by the row).
    void paintItem(DeviceContext& dc, int index, const Rect& r) const;

protected:
    void onPaint(DeviceContext& dc, const Rect& area) override;
    bool onEraseBackground(DeviceContext&) override { return true; }
    bool onDialogKey(int key) override;
    bool onKeyDown(int key) override;
    bool onChar(char32_t c) override;
    void onMouseMove(Point p, uint32_t keys) override;
    void onLeftDown(Point p, uint32_t keys) override;
    void onLeftUp(Point p, uint32_t keys) override;
    void onCaptureLost(Window* next) override;
    bool onCommand(const Command&) override { return false; }
    void onClose() override { dismiss(); }

private:
    class Row;

    bool selectable(int index) const;
    void highlight(int index);
    // The next selectable item from `from` in direction `dir`, round the ends; -1 when none.
    int step(int from, int dir) const;
    void choose(int index);
    void dismiss();
    int rowHeight(int index) const;

    std::vector<MenuItem> items_;
    std::vector<std::unique_ptr<Row>> rows_;
    int highlighted_ = -1;
    int chosen_ = 0;
    bool ended_ = false;
};

} // namespace platform
