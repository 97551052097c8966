#pragma once
// A single-line edit field: a caret, a selection, typing, Backspace and
// Delete, Left/Right/Home/End, a click to place the caret and a double click
// to select everything. The text scrolls sideways to keep the caret in view.
// Each change sends the parent a command with the notification kEditChange.

#include "platform/ui/window.h"

#include <string>

namespace platform {

inline constexpr uint32_t kEditReadOnly = 0x0800; // style bit
inline constexpr int kEditChange = 0x0300;        // notification code

class Edit : public Window {
public:
    Edit() { setNavigable(true); }
    bool createEdit(Window& parent, int id, const Rect& rect, std::string_view text = {},
                    uint32_t style = kStyleVisible);
    // Selection in characters; `end` may lie before `start`. -1 means the end of the text.
    void setSelection(int start, int end);
    int selectionStart() const;
    int selectionEnd() const;
    int caret() const { return caret_; }
    // Replaces the selection (or inserts at the caret) as typing would.
    void replaceSelection(std::string_view utf8);
    // At most this many characters; 0 is no limit beyond the system's own.
    void setLimit(int chars) { limit_ = chars; }

protected:
    bool onCreate() override;
    void onPaint(DeviceContext& dc, const Rect& area) override;
    bool onEraseBackground(DeviceContext&) override { return true; }
    void onLeftDown(Point p, uint32_t keys) override;
    void onMouseMove(Point p, uint32_t keys) override;
    void onLeftUp(Point p, uint32_t keys) override;
    void onLeftDoubleClick(Point p, uint32_t keys) override;
    bool onKeyDown(int key) override;
    bool onChar(char32_t c) override;
    void onSetFocus(Window* previous) override;
    void onKillFocus(Window*) override { invalidate(); }
    void onSetText(const std::string& text) override;
    void onEnable(bool) override { invalidate(); }

private:
    int charAt(int x) const;
    int widthOf(int chars) const;
    void syncText();
    void keepCaretInView();
    void changed();
    const Font& drawFont() const;

    std::u32string chars_;
    int caret_ = 0;
    int anchor_ = 0;
    int scroll_ = 0; // pixels of text hidden at the left
    int limit_ = 0;
    bool dragging_ = false;
    bool syncing_ = false;
};

} // namespace platform
