#include "screens/explore/list_bocks.h"

#include "platform/gfx/surface.h"
#include "platform/gfx/text_layout.h"
#include "screens/explore/index_rules.h"

#include <algorithm>

using platform::Point;
using platform::Rect;

bool CListBocks::Create(platform::Window& parent, int id, const Rect& r, CCUILayout* layout,
                        platform::FontPtr font) {
    layout_ = layout;
    font_ = std::move(font);
    return create(parent, r, platform::kStyleChild | platform::kStyleVisible, id);
}

void CListBocks::Fill(const std::vector<std::string>& texts, const std::string& normalLook,
                      const std::string& selectedLook, platform::ColorRef text,
                      platform::ColorRef hoverText) {
    normalLook_ = normalLook;
    selectedLook_ = selectedLook;
    text_ = text;
    hoverText_ = hoverText;
    blocks_.clear();
    // Blocks are as wide as the list's picture, wrapped text inside them.
    CCUIRect look;
    int width = layout_ && layout_->FindRect(normalLook, look) ? look.width() : rect().width();
    platform::Surface scratch(1, 1);
    platform::DeviceContext dc(scratch);
    if (font_)
        dc.selectFont(font_);
    int top = 0;
    for (const std::string& t : texts) {
        Rect measure{0, 0, std::max(1, width - kTextLeft - kTextRight), 0};
        dc.drawText(t.empty() ? " " : t, measure,
                    platform::kTextWordBreak | platform::kTextCalcRect | platform::kTextNoPrefix);
        int height = IndexBlockHeight(measure.height());
        blocks_.push_back({t, Rect{kBlockLeft, top, kBlockLeft + width, top + height}, t != " "});
        top += height;
    }
    contentHeight_ = top;
    offset_ = 0;
    hovered_ = -1;
    invalidate();
}

void CListBocks::Clear() {
    blocks_.clear();
    contentHeight_ = 0;
    offset_ = 0;
    hovered_ = -1;
    invalidate();
}

void CListBocks::SetOffset(int offset) {
    offset = ClampIndexOffset(offset, contentHeight_, WindowHeight());
    if (offset == offset_)
        return;
    offset_ = offset;
    invalidate();
}

Rect CListBocks::WindowRectOf(int block) const {
    return blocks_[size_t(block)].rect.offset(0, offset_);
}

int CListBocks::BlockAt(Point p) const {
    for (size_t i = 0; i < blocks_.size(); ++i)
        if (WindowRectOf(int(i)).contains(p))
            return int(i);
    return -1;
}

void CListBocks::SetHover(int block) {
    if (block == hovered_)
        return;
    if (hovered_ >= 0)
        invalidate(WindowRectOf(hovered_));
    hovered_ = block;
    if (hovered_ >= 0)
        invalidate(WindowRectOf(hovered_));
}

void CListBocks::ClearHover() {
    SetHover(-1);
}

void CListBocks::DrawLook(platform::DeviceContext& dc, const std::string& look,
                          const Rect& clip) const {
    CCUIRect source;
    if (!layout_ || !layout_->FindRect(look, source) || source.height() <= 0) {
        dc.fillRect(clip, platform::Brush::solid(platform::rgb(255, 255, 255)));
        return;
    }
    // The picture repeats every whole number of ruled lines it holds, so the
    // rules run on unbroken below its first copy.
    const int period =
        std::max(kIndexScrollStep, source.height() / kIndexScrollStep * kIndexScrollStep);
    const Rect tile{source.left, source.top, source.right, source.top + period};
    int first = (clip.top - offset_) / period - 1;
    for (int k = std::max(0, first);; ++k) {
        Rect dst = Rect::fromSize({0, offset_ + k * period}, {tile.width(), period});
        if (dst.top >= clip.bottom)
            break;
        layout_->Draw(dc, dst, tile, &clip, 0);
    }
}

void CListBocks::onPaint(platform::DeviceContext& dc, const Rect& area) {
    const Rect client = clientRect();
    DrawLook(dc, normalLook_, area.intersect(client));
    if (font_)
        dc.selectFont(font_);
    dc.setBkMode(platform::BackgroundMode::Transparent);
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Rect r = WindowRectOf(int(i));
        if (r.bottom <= area.top || r.top >= area.bottom)
            continue;
        const bool hot = int(i) == hovered_;
        if (hot)
            DrawLook(dc, selectedLook_, r.intersect(area));
        dc.setTextColor(hot ? hoverText_ : text_);
        Rect t{r.left + kTextLeft, r.top + 1, r.right - kTextRight, r.bottom};
        dc.drawText(blocks_[i].text, t, platform::kTextWordBreak | platform::kTextNoPrefix);
    }
}

void CListBocks::onMouseMove(Point p, uint32_t) {
    if (platform::Window* owner = parent())
        owner->postCommand(id(), 0, kNotifyMove);
    int block = BlockAt(p);
    if (block >= 0 && !blocks_[size_t(block)].pickable)
        block = -1;
    SetHover(block);
}

void CListBocks::onLeftDown(Point p, uint32_t) {
    int block = BlockAt(p);
    if (block >= 0 && blocks_[size_t(block)].pickable) {
        SetHover(block);
        if (platform::Window* owner = parent())
            owner->postCommand(id(), 0, kNotifyDown);
    }
}
