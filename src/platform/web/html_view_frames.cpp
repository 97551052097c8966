// The HTML view as a frameset: its frames (views of their own), the bars
// between them, and the reader dragging a bar to share the room anew.

#include "platform/base/i18n.h"
#include "platform/web/html_address.h"
#include "platform/web/html_view.h"

#include <algorithm>

namespace platform {

void HtmlView::takeFrameAttributes(const FrameSpec& spec) {
    frameName_ = spec.name;
    scrolling_ = spec.scrolling;
    marginWidth_ = spec.marginWidth;
    marginHeight_ = spec.marginHeight;
}

std::string HtmlView::frameMarginStyle() const {
    if (marginWidth_ < 0 && marginHeight_ < 0)
        return {};
    // Ahead of the page's own rules, which (with <body leftmargin>) still win.
    std::string css = "<style>body{";
    if (marginWidth_ >= 0)
        css += "margin-left:" + std::to_string(marginWidth_) +
               "px;margin-right:" + std::to_string(marginWidth_) + "px;";
    if (marginHeight_ >= 0)
        css += "margin-top:" + std::to_string(marginHeight_) +
               "px;margin-bottom:" + std::to_string(marginHeight_) + "px;";
    return css + "}</style>";
}

void HtmlView::buildFrames(const FrameSpec& spec, const std::string& pagePath) {
    frameset_ = spec;
    geometry_ = {};
    FrameBorders borders = resolveFrameBorders(spec, outerBorders_);
    for (const FrameSpec& child : spec.children) {
        auto view = std::make_unique<HtmlView>();
        view->parentView_ = this;
        view->takeFrameAttributes(child);
        view->outerBorders_ = borders;
        if (exists())
            view->create(*this, {0, 0, 0, 0}, kStyleChild | kStyleVisible | kStyleClipSiblings);
        HtmlView* raw = view.get();
        frames_.push_back(std::move(view));
        if (child.isFrameset)
            raw->buildFrames(child, pagePath);
    }
    layoutFrames();
    // Frames load once the whole set is in place, in document order, each
    // through the event.
    if (!parentView_ || !parentView_->frameset_ || !location_.empty())
        loadFrames(pagePath);
}

void HtmlView::loadFrames(const std::string& pagePath) {
    // A frameset that holds itself, directly or not, would load for ever.
    int depth = 0;
    for (HtmlView* v = parentView_; v; v = v->parentView_)
        ++depth;
    if (depth >= kMaxFrameDepth || topView()->viewCount() > size_t(kMaxFrames) * 4) {
        for (auto& f : frames_)
            if (f->frames_.empty())
                f->showError(pagePath, tr("The page is too complex to be shown."),
                             "frames nested too deeply");
        return;
    }
    for (size_t i = 0; i < frames_.size() && i < frameset_->children.size(); ++i) {
        const FrameSpec& child = frameset_->children[i];
        HtmlView* frame = frames_[i].get();
        if (child.isFrameset) {
            frame->loadFrames(pagePath);
            continue;
        }
        if (child.src.empty())
            continue;
        NavigationRequest req{resolveLink(child.src, pagePath), frame->frameName_,
                              NavigationCause::Frame};
        HtmlView* top = topView();
        if (top->beforeNavigate_ && top->beforeNavigate_(req))
            continue;
        frame->load(req.address, NavigationCause::Frame);
    }
}

void HtmlView::layoutFrames() {
    if (!frameset_ || !exists())
        return;
    geometry_ = layoutFrameset(*frameset_, outerBorders_, clientRect().size());
    for (size_t i = 0; i < frames_.size(); ++i) {
        HtmlView& f = *frames_[i];
        // Frames beyond the grid are not shown.
        Rect r = i < geometry_.cells.size() ? geometry_.cells[i] : Rect{};
        if (!f.exists())
            f.create(*this, r, kStyleChild | kStyleVisible | kStyleClipSiblings);
        else
            f.move(r);
    }
    invalidate();
}

void HtmlView::paintDividers(DeviceContext& dc) {
    paintFrameDividers(dc, geometry_);
}

bool HtmlView::startDividerDrag(Point p) {
    const FrameDivider* d = frameset_ ? dividerAt(geometry_, p) : nullptr;
    if (!d || !d->resizable)
        return false;
    drag_ = DividerDrag{*d, d->betweenColumns ? p.x : p.y,
                        d->betweenColumns ? geometry_.columnWidths : geometry_.rowHeights};
    setCapture();
    return true;
}

void HtmlView::dragDivider(Point p) {
    if (!drag_ || !frameset_)
        return;
    std::vector<int> lengths = drag_->lengths;
    size_t line = size_t(drag_->divider.line);
    if (line + 1 >= lengths.size())
        return;
    int moved = (drag_->divider.betweenColumns ? p.x : p.y) - drag_->from;
    // The frames on either side share their room; neither goes below nothing.
    moved = std::clamp(moved, -lengths[line], lengths[line + 1]);
    lengths[line] += moved;
    lengths[line + 1] -= moved;
    // Held as pixels from now on: the reader's choice, scaled when the view
    // changes size.
    std::string list;
    for (size_t i = 0; i < lengths.size(); ++i)
        list += (i ? "," : "") + std::to_string(lengths[i]);
    (drag_->divider.betweenColumns ? frameset_->cols : frameset_->rows) = list;
    layoutFrames();
}

void HtmlView::onCaptureLost(Window*) {
    drag_.reset();
}

} // namespace platform
