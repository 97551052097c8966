// Stepping through a view's links from the keyboard: the mark, its frame and
// the view it scrolls.

#include "platform/gfx/raster_op.h"
#include "platform/web/html_view.h"

#include <algorithm>

namespace platform {

void HtmlView::viewsUnder(std::vector<HtmlView*>& out) {
    out.push_back(this);
    for (auto& frame : frames_)
        frame->viewsUnder(out);
}

HtmlView* HtmlView::markedView() {
    HtmlView* top = topView();
    if (!top->linkMark_)
        return nullptr;
    std::vector<HtmlView*> views;
    top->viewsUnder(views);
    for (HtmlView* v : views)
        if (v == top->linkMark_->view)
            return v->page_ ? v : nullptr;
    return nullptr;
}

std::optional<Rect> HtmlView::markedRect() {
    if (markedView() != this)
        return std::nullopt;
    std::vector<PageLink> links = page_->links();
    size_t index = topView()->linkMark_->index;
    if (index >= links.size())
        return std::nullopt;
    return links[index].rect;
}

bool HtmlView::stepLink(bool backwards) {
    HtmlView* top = topView();
    if (top != this)
        return top->stepLink(backwards);
    struct Spot {
        HtmlView* view;
        size_t index;
        Rect rect;
    };
    std::vector<HtmlView*> views;
    viewsUnder(views);
    std::vector<Spot> spots;
    for (HtmlView* v : views) {
        if (!v->page_)
            continue;
        std::vector<PageLink> links = v->page_->links();
        for (size_t i = 0; i < links.size(); ++i)
            spots.push_back({v, i, links[i].rect});
    }
    std::optional<size_t> at;
    if (linkMark_)
        for (size_t k = 0; k < spots.size() && !at; ++k)
            if (spots[k].view == linkMark_->view && spots[k].index == linkMark_->index)
                at = k;
    if (HtmlView* old = markedView())
        old->invalidate(std::nullopt, false);
    std::optional<size_t> next;
    if (!at) {
        if (!spots.empty())
            next = backwards ? spots.size() - 1 : 0;
    } else if (backwards) {
        if (*at > 0)
            next = *at - 1;
    } else if (*at + 1 < spots.size()) {
        next = *at + 1;
    }
    if (!next) {
        linkMark_.reset();
        return false;
    }
    const Spot& s = spots[*next];
    linkMark_ = LinkMark{s.view, s.index};
    s.view->scrollIntoView(s.rect);
    s.view->invalidate(std::nullopt, false);
    return true;
}

bool HtmlView::followMarkedLink() {
    HtmlView* v = markedView();
    if (!v)
        return false;
    std::vector<PageLink> links = v->page_->links();
    size_t index = topView()->linkMark_->index;
    if (index >= links.size())
        return false;
    v->pendingLink_ = PendingLink{links[index].href, links[index].target};
    // The link may replace the view that holds it: nothing of it is touched after.
    v->followPendingLink();
    return true;
}

std::string HtmlView::markedLink() {
    HtmlView* v = markedView();
    if (!v)
        return {};
    std::vector<PageLink> links = v->page_->links();
    size_t index = topView()->linkMark_->index;
    return index < links.size() ? links[index].href : std::string();
}

void HtmlView::scrollIntoView(const Rect& pageRect) {
    const int height = clientRect().height();
    Point to = scroll_;
    if (pageRect.top < scroll_.y)
        to.y = pageRect.top;
    else if (pageRect.bottom > scroll_.y + height)
        to.y = std::min(pageRect.top, pageRect.bottom - height);
    if (to.y != scroll_.y)
        scrollTo(to);
}

void HtmlView::paintLinkMark(DeviceContext& dc) {
    std::optional<Rect> mark = markedRect();
    if (!mark)
        return;
    // Inverted, so that it shows on any colour of page.
    const Rect r = mark->offset(-scroll_.x, -scroll_.y).inflate(2, 1);
    const int w = 2;
    dc.patBlt({r.left, r.top, r.right, r.top + w}, kDstInvert);
    dc.patBlt({r.left, r.bottom - w, r.right, r.bottom}, kDstInvert);
    dc.patBlt({r.left, r.top + w, r.left + w, r.bottom - w}, kDstInvert);
    dc.patBlt({r.right - w, r.top + w, r.right, r.bottom - w}, kDstInvert);
}

HtmlView* HtmlView::keyScrollTarget() {
    if (!frameset_)
        return this;
    if (HtmlView* marked = markedView())
        return marked;
    std::vector<HtmlView*> views;
    viewsUnder(views);
    for (HtmlView* v : views)
        if (v->page_ && v->scrolling_ != FrameScrolling::No &&
            v->page_->height() > v->clientRect().height())
            return v;
    return nullptr;
}

} // namespace platform
