#pragma once
// A list box with single selection: lines of text in a sunken white well,
// the selected one highlighted. Up/Down/PageUp/PageDown/Home/End and the
// mouse wheel move through it; a click selects, a double click also tells
// the parent. With kListBoxNotify the parent gets commands with the codes
// kListBoxSelChange and kListBoxDoubleClick. The height is cut to whole lines
// unless kListBoxNoIntegralHeight is set.

#include "platform/ui/window.h"

#include <string>
#include <vector>

namespace platform {

inline constexpr uint32_t kListBoxNotify = 0x0001;
inline constexpr uint32_t kListBoxNoIntegralHeight = 0x0100;
inline constexpr uint32_t kListBoxDisableNoScroll =
    0x1000; // bars stay, disabled, when nothing scrolls
inline constexpr int kListBoxSelChange = 1;
inline constexpr int kListBoxDoubleClick = 2;

class ListBox : public Window {
public:
    ListBox() { setNavigable(true); }
    bool createList(Window& parent, int id, const Rect& rect,
                    uint32_t style = kStyleVisible | kListBoxNotify | kStyleVScroll);

    int count() const { return int(items_.size()); }
    // Index of the new line; -1 appends. -1 on a bad index.
    int insertString(int index, std::string_view text);
    int addString(std::string_view text) { return insertString(-1, text); }
    // Lines left, or -1 on a bad index.
    int deleteString(int index);
    void resetContent();
    // The line's text, or nothing for a bad index.
    std::string getText(int index) const;
    bool setItemText(int index, std::string_view text);
    // Index of the first line starting with `prefix` (letter case ignored) after `after`, or -1.
    int findString(std::string_view prefix, int after = -1) const;

    int currentSelection() const { return selection_; }
    // Selects a line, or none with -1, scrolling it into view; no notification.
    bool setCurrentSelection(int index);
    int topIndex() const { return top_; }
    void setTopIndex(int index);
    int itemHeight() const;
    int visibleLines() const;
    // Width in pixels that the horizontal bar scrolls over.
    void setHorizontalExtent(int pixels);
    int horizontalOffset() const { return hscroll_; }
    // The line at a client point, or -1.
    int lineAt(Point p) const;
    // A line's rectangle in client coordinates (it may lie outside the client area).
    Rect lineRect(int index) const;

protected:
    bool onCreate() override;
    void onPaint(DeviceContext& dc, const Rect& area) override;
    void onLeftDown(Point p, uint32_t keys) override;
    void onMouseMove(Point p, uint32_t keys) override;
    void onLeftUp(Point p, uint32_t keys) override;
    void onLeftDoubleClick(Point p, uint32_t keys) override;
    void onMouseWheel(Point p, int delta, uint32_t keys) override;
    bool onKeyDown(int key) override;
    bool onChar(char32_t c) override;
    void onVScroll(int code, int pos, Window* bar) override;
    void onHScroll(int code, int pos, Window* bar) override;
    void onSize(Size) override { updateScrollBars(); }
    void onSetFocus(Window*) override { invalidate(); }
    void onKillFocus(Window*) override { invalidate(); }
    void onSetFont(FontPtr font, bool redraw) override;

private:
    void updateScrollBars();
    void notify(int code);
    // Selects by the user's hand: notifies when the selection changed.
    void selectByUser(int index);
    void ensureVisible(int index);

    std::vector<std::string> items_;
    int selection_ = -1;
    int top_ = 0;
    int hscroll_ = 0;
    int extent_ = 0;
    bool tracking_ = false;
};

} // namespace platform
