#pragma once
// A scrolling list of text blocks, one under the other, drawn over the
// layout's list picture; the block under the mouse is drawn in its selected
// look. The parent hears of the mouse by posted commands with the list's id:
// code 1 when it moves over the list, 2 when the left button goes down over
// a block. The parent scrolls it by setting the offset.

#include "platform/ui/window.h"
#include "toolkit/cui_layout.h"

#include <string>
#include <vector>

struct CTextBlock {
    std::string text;
    platform::Rect rect;  // in the list's content, 0 at the top of the first block
    bool pickable = true; // a title of a single blank is listed but never hovered
};

class CListBocks : public platform::Window {
public:
    static constexpr int kNotifyMove = 1;
    static constexpr int kNotifyDown = 2;
    // Blocks begin this far from the list's left edge; their text this far
    // inside the block on the left, and this far before its right edge.
    static constexpr int kBlockLeft = 5;
    static constexpr int kTextLeft = 5;
    static constexpr int kTextRight = 11;

    bool Create(platform::Window& parent, int id, const platform::Rect& r, CCUILayout* layout,
                platform::FontPtr font);
    // Lays the texts out as blocks with their looks (layout names) and text
    // colours; the offset goes back to 0 and nothing is hovered.
    void Fill(const std::vector<std::string>& texts, const std::string& normalLook,
              const std::string& selectedLook, platform::ColorRef text,
              platform::ColorRef hoverText);
    void Clear();

    const std::vector<CTextBlock>& Blocks() const { return blocks_; }
    int ContentHeight() const { return contentHeight_; }
    int WindowHeight() const { return clientRect().height(); }
    int Offset() const { return offset_; }
    // Kept between window height - content height and 0.
    void SetOffset(int offset);
    // The hovered block's index, or -1.
    int Hovered() const { return hovered_; }
    void ClearHover();
    // The block at a point of the window, or -1.
    int BlockAt(platform::Point p) const;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    void onMouseMove(platform::Point p, uint32_t keys) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;

private:
    // The named picture tiled down the window from the content's top,
    // clipped to `clip` (window coordinates).
    void DrawLook(platform::DeviceContext& dc, const std::string& look,
                  const platform::Rect& clip) const;
    void SetHover(int block);
    platform::Rect WindowRectOf(int block) const;

    CCUILayout* layout_ = nullptr;
    platform::FontPtr font_;
    std::vector<CTextBlock> blocks_;
    std::string normalLook_, selectedLook_;
    platform::ColorRef text_ = 0, hoverText_ = 0;
    int contentHeight_ = 0;
    int offset_ = 0;
    int hovered_ = -1;
};
