#pragma once
// The read-only rich text view: a bordered, multi-line, word-wrapped area
// with a vertical scroll bar, fed rich text (or plain text) as a stream of
// bytes, the way the title streams a file into it chunk by chunk.

#include "platform/ui/window.h"
#include "platform/web/rich_text_layout.h"
#include "platform/web/rtf_reader.h"

#include <functional>
#include <memory>

namespace platform {

class RichTextView : public Window {
public:
    // Fills `buffer` with up to `size` bytes; 0 ends the stream.
    using StreamReader = std::function<size_t(char* buffer, size_t size)>;

    RichTextView();

    // Replaces the contents with what the reader gives, asking for
    // `chunkSize` bytes at a time; at most kMaxStreamBytes are taken.
    void streamIn(const StreamReader& read, size_t chunkSize = 4096);
    void setDocument(RichTextDocument doc);
    const RichTextDocument& document() const { return document_; }

    // The layout at the current width (made when needed).
    const RichTextLayout& layout();
    int scrollPosition() const { return scroll_; }
    void scrollTo(int y);

    static constexpr size_t kMaxStreamBytes = size_t(64) << 20;

protected:
    bool onCreate() override;
    void onSize(Size) override;
    void onPaint(DeviceContext& dc, const Rect& area) override;
    void onVScroll(int code, int pos, Window* bar) override;
    void onMouseWheel(Point, int delta, uint32_t keys) override;
    bool onKeyDown(int key) override;
    void onLeftDown(Point, uint32_t) override { setFocus(); }

private:
    void relayout();
    void updateBar();

    RichTextDocument document_;
    RichTextFonts fonts_;
    RichTextLayout layout_;
    int scroll_ = 0;
};

} // namespace platform
