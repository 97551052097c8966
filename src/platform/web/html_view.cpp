#include "platform/web/html_view.h"

#include "platform/backend/keys.h"
#include "platform/base/files.h"
#include "platform/base/i18n.h"
#include "platform/base/log.h"
#include "platform/base/lz_expand.h"
#include "platform/ui/weak_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_address.h"
#include "platform/web/html_bounds.h"
#include "platform/web/html_charset.h"
#include "platform/web/presentational.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint32_t kRefreshTimer = 1;
constexpr int kLineStep = 20;
constexpr uint64_t kMaxPageBytes = uint64_t(16) << 20;

std::string escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string linkColorCss(const PageOutline& outline) {
    std::string css;
    if (std::string c = cssColor(outline.linkColor); !c.empty())
        css += "a:link, a[href] { color: " + c + "; }\n";
    if (std::string c = cssColor(outline.visitedColor); !c.empty())
        css += "a:visited { color: " + c + "; }\n";
    return css;
}

} // namespace

HtmlView::HtmlView() = default;

HtmlView::~HtmlView() {
    recyclePage();
}

void HtmlView::recyclePage() {
    if (page_ && pageKey_ && !failed_)
        HtmlPagePool::shared().give(std::move(*pageKey_), std::move(page_), pageBytes_);
    page_.reset();
    pageKey_.reset();
}

size_t HtmlView::viewCount() const {
    size_t n = 1;
    for (const auto& f : frames_)
        n += f->viewCount();
    return n;
}

HtmlView* HtmlView::topView() {
    HtmlView* v = this;
    while (v->parentView_)
        v = v->parentView_;
    return v;
}

std::string HtmlView::readingText() const {
    if (page_)
        return page_->readingText();
    std::string out;
    for (const auto& frame : frames_) {
        std::string text = frame->readingText();
        if (text.empty())
            continue;
        if (!out.empty())
            out += '\n';
        out += text;
    }
    return out;
}

HtmlView* HtmlView::findFrame(std::string_view name) {
    for (auto& f : frames_) {
        if (!f->frameName_.empty() && f->frameName_ == name)
            return f.get();
        if (HtmlView* inner = f->findFrame(name))
            return inner;
    }
    return nullptr;
}

bool HtmlView::onCreate() {
    setBackground(rgb(255, 255, 255));
    return true;
}

bool HtmlView::navigate(std::string_view address) {
    return request(std::string(address), "_self", NavigationCause::Program);
}

HtmlView* HtmlView::targetView(const std::string& target) {
    if (target.empty() || target == "_self")
        return this;
    if (target == "_top" || target == "_blank")
        return topView();
    if (target == "_parent") {
        // The frameset page this frame belongs to, past anonymous nested framesets.
        HtmlView* v = parentView_;
        while (v && v->parentView_ && v->location_.empty())
            v = v->parentView_;
        return v ? v : this;
    }
    if (HtmlView* named = topView()->findFrame(target))
        return named;
    // A window of its own is not something this view opens: the page replaces the top.
    return topView();
}

bool HtmlView::request(const std::string& address, const std::string& target,
                       NavigationCause cause) {
    HtmlView* view = targetView(target);
    NavigationRequest req{address, view->frameName_, cause};
    HtmlView* top = topView();
    if (top->beforeNavigate_) {
        WeakWindow<> self(this);
        bool was = exists();
        bool cancel = top->beforeNavigate_(req);
        // The handler may have closed the view.
        if (was && !self)
            return false;
        if (cancel)
            return false;
    }
    view->load(address, cause);
    return true;
}

void HtmlView::clear() {
    killTimer(kRefreshTimer);
    // A mark on a link of what goes, goes with it.
    if (HtmlView* top = topView(); top->linkMark_) {
        std::vector<HtmlView*> going;
        viewsUnder(going);
        if (std::find(going.begin(), going.end(), top->linkMark_->view) != going.end())
            top->linkMark_.reset();
    }
    recyclePage();
    // A link in a frame may replace the whole frameset from inside that
    // frame's own handler: the frames' windows go now, their objects once
    // the message is done.
    if (WindowSystem* sys = system()) {
        for (auto& frame : frames_) {
            frame->destroy();
            sys->deferDelete(std::move(frame));
        }
    }
    frames_.clear();
    frameset_.reset();
    geometry_ = {};
    if (drag_) {
        drag_.reset();
        releaseCapture();
    }
    mapDownImage_ = nullptr;
    mapDownArea_ = -1;
    showsError_ = false;
    failed_ = false;
    scroll_ = {};
    pendingFragment_.clear();
    refreshAddress_.clear();
}

void HtmlView::load(const std::string& address, NavigationCause cause) {
    loadCause_ = cause;
    PageAddress a = parsePageAddress(address);
    // A fragment of the page shown only scrolls, as browsers do; the same
    // page without one is read again.
    bool samePage = a.path.empty() || normalizePath(a.path) == normalizePath(pagePath_) ||
                    a.path == location_.substr(0, location_.find('#'));
    if (page_ && !failed_ && samePage && (a.path.empty() || !a.fragment.empty())) {
        location_ = pagePath_ + (a.fragment.empty() ? "" : "#" + a.fragment);
        if (auto top = page_->fragmentTop(a.fragment))
            scrollTo({scroll_.x, *top});
        return;
    }
    if (!a.isFile) {
        showError(address, tr("The address is not a file on this computer."),
                  "not a file of this computer");
        return;
    }
    std::optional<std::string> path = resolvePath(a.path);
    if (!path || isDirectory(*path)) {
        showError(a.path, tr("The page was not found."), "no such file");
        return;
    }
    std::optional<std::string> bytes = readFile(*path, kMaxPageBytes);
    if (!bytes) {
        showError(a.path, tr("The page could not be read."), "cannot read the file");
        return;
    }
    // Discs of the time stored some pages packed by compress.exe; show the
    // page rather than its packed bytes.
    if (isSzdd(*bytes)) {
        bytes = expandSzdd(*bytes);
        if (!bytes || bytes->size() > kMaxPageBytes) {
            showError(a.path, tr("The page is compressed and damaged."), "compressed, and damaged");
            return;
        }
    }
    // The frames of a frameset share one page's budget, in equal parts: a
    // set of frames each holding a heavy page must not cost the loop more
    // than one such page.
    double budget = kPageBudget;
    if (cause == NavigationCause::Frame)
        budget /= double(std::max<size_t>(topView()->viewCount(), 1));
    BoundedPage bounded = boundPage(htmlToUtf8(*bytes), budget);
    if (bounded.cut || bounded.droppedTags || bounded.stylesCut)
        logLine("web",
                *path + ": the page is too large or too deeply nested; only part of it is shown");
    const std::string& text = bounded.text;
    PageOutline outline = outlinePage(text);
    if (outline.tooDeep) {
        showError(a.path, tr("The page is too complex to be shown."), "elements nested too deeply");
        return;
    }
    std::unique_ptr<HtmlPage> page;
    std::optional<HtmlPageKey> key;
    size_t pageBytes = 0;
    if (!outline.frameset) {
        key = HtmlPageKey{frameMarginStyle() + text, *path, linkColorCss(outline),
                          bounded.styleRuleAllowance()};
        HtmlPageMade made = HtmlPagePool::shared().take(*key);
        if (!made.page)
            made = makeMeasuredPage(*key);
        page = std::move(made.page);
        pageBytes = made.bytes;
        if (!page) {
            showError(a.path, tr("The page could not be read."), "not a page litehtml can read");
            return;
        }
    }
    clear();
    location_ = *path + (a.fragment.empty() ? "" : "#" + a.fragment);
    pagePath_ = *path;
    if (outline.frameset) {
        buildFrames(*outline.frameset, *path);
        return;
    }
    page_ = std::move(page);
    pageKey_ = std::move(key);
    pageBytes_ = pageBytes;
    // Followed once litehtml's mouse call has returned: loading replaces the page.
    page_->container().onLinkClick = [this](const std::string& href, const std::string& target) {
        pendingLink_ = PendingLink{href, target};
    };
    pendingFragment_ = a.fragment;
    if (outline.refreshSeconds >= 0) {
        refreshAddress_ =
            outline.refreshUrl.empty() ? *path : resolveLink(outline.refreshUrl, *path);
        if (exists())
            setTimer(kRefreshTimer, std::max(outline.refreshSeconds * 1000, 1));
    }
    layout();
}

void HtmlView::showError(const std::string& file, const std::string& reason, std::string_view why) {
    logLine("web", file + ": " + std::string(why.empty() ? std::string_view(reason) : why));
    clear();
    // The reason in words a reader can act on; the file's place on the disc
    // means nothing to a reader and stays out of the page.
    std::string cannotShow = escaped(tr("This page cannot be shown"));
    std::string html =
        showsErrorPage() ? "<html><head><title>" + cannotShow +
                               "</title></head>"
                               "<body style=\"font-family: Arial; font-size: 13px; margin: 16px\">"
                               "<h3>" +
                               cannotShow +
                               "</h3>"
                               "<p>" +
                               escaped(reason) + "</p></body></html>"
                         : "<html><body></body></html>";
    page_ = HtmlPage::create(html, "");
    location_ = file;
    pagePath_.clear();
    failed_ = true;
    showsError_ = showsErrorPage();
    layout();
}

// The owner decides for the pages it asked for (and their frames); a link
// the reader followed, or a page's own refresh, always says what went wrong.
bool HtmlView::showsErrorPage() {
    if (loadCause_ == NavigationCause::Link || loadCause_ == NavigationCause::Refresh)
        return true;
    return topView()->failureDisplay_ == FailureDisplay::ErrorPage;
}

void HtmlView::layout() {
    if (frameset_)
        layoutFrames();
    else
        layoutPage();
}

void HtmlView::layoutPage() {
    if (!page_ || !exists() || layingOut_)
        return;
    layingOut_ = true;
    // Lay out without bars, then with the vertical bar when the page is
    // taller, then the horizontal one when it is wider. A frame may ask for
    // both bars always, or for none; a page (<body scroll=no>) for none,
    // and then the page is cut at the view's edges.
    bool never = scrolling_ == FrameScrolling::No || !page_->wantsScrollBars();
    bool always = !never && scrolling_ == FrameScrolling::Yes;
    showScrollBar(kScrollBarVertical, always);
    showScrollBar(kScrollBarHorizontal, always);
    Rect full = clientRect();
    page_->layout(full.size());
    if (never || always) {
        // As it is.
    } else if (page_->height() > full.height()) {
        showScrollBar(kScrollBarVertical, true);
        page_->layout(clientRect().size());
    }
    if (!never && !always && page_->width() > clientRect().width()) {
        showScrollBar(kScrollBarHorizontal, true);
        if (!hasScrollBar(kScrollBarVertical) && page_->height() > clientRect().height()) {
            showScrollBar(kScrollBarVertical, true);
            page_->layout(clientRect().size());
        }
    }
    Rect c = clientRect();
    if (hasScrollBar(kScrollBarVertical))
        setScrollInfo(kScrollBarVertical,
                      {0, std::max(page_->height() - 1, 0), c.height(), scroll_.y});
    if (hasScrollBar(kScrollBarHorizontal))
        setScrollInfo(kScrollBarHorizontal,
                      {0, std::max(page_->width() - 1, 0), c.width(), scroll_.x});
    layingOut_ = false;
    if (!pendingFragment_.empty()) {
        if (auto top = page_->fragmentTop(pendingFragment_))
            scroll_.y = *top;
        pendingFragment_.clear();
    }
    scrollTo(scroll_);
    invalidate();
}

void HtmlView::scrollTo(Point p) {
    if (!page_)
        return;
    Rect c = clientRect();
    int maxX = std::max(page_->width() - c.width(), 0);
    int maxY = std::max(page_->height() - c.height(), 0);
    Point next{std::clamp(p.x, 0, maxX), std::clamp(p.y, 0, maxY)};
    bool moved = !(next == scroll_);
    scroll_ = next;
    if (!exists())
        return;
    if (hasScrollBar(kScrollBarVertical)) {
        ScrollInfo v = scrollInfo(kScrollBarVertical);
        v.pos = scroll_.y;
        setScrollInfo(kScrollBarVertical, v);
    }
    if (hasScrollBar(kScrollBarHorizontal)) {
        ScrollInfo h = scrollInfo(kScrollBarHorizontal);
        h.pos = scroll_.x;
        setScrollInfo(kScrollBarHorizontal, h);
    }
    if (moved)
        invalidate();
}

void HtmlView::onSize(Size) {
    if (!layingOut_)
        layout();
}

void HtmlView::onPaint(DeviceContext& dc, const Rect& area) {
    if (frameset_)
        paintDividers(dc);
    if (!page_)
        return;
    page_->draw(dc, scroll_, area);
    paintLinkMark(dc);
}

std::optional<ImageMapHit> HtmlView::imageMapAt(Point client) const {
    return page_ ? platform::imageMapAt(page_->document(), client + scroll_) : std::nullopt;
}

CursorShape HtmlView::cursorAt(Point client) {
    if (frameset_) {
        const FrameDivider* d = drag_ ? &drag_->divider : dividerAt(geometry_, client);
        if (!d || !d->resizable)
            return CursorShape::Arrow;
        return d->betweenColumns ? CursorShape::SizeWestEast : CursorShape::SizeNorthSouth;
    }
    if (!page_)
        return CursorShape::Arrow;
    if (std::optional<ImageMapHit> hit = imageMapAt(client))
        return hit->link ? CursorShape::Hand : CursorShape::Arrow;
    const std::string& css = page_->container().cursor();
    return css == "pointer" || css == "hand" ? CursorShape::Hand : CursorShape::Arrow;
}

void HtmlView::onMouseMove(Point p, uint32_t) {
    if (drag_) {
        dragDivider(p);
        return;
    }
    if (page_ && page_->mouseMove(p + scroll_, p))
        invalidate();
}

void HtmlView::onLeftDown(Point p, uint32_t) {
    if (startDividerDrag(p))
        return;
    setFocus();
    std::optional<ImageMapHit> hit = imageMapAt(p);
    mapDownImage_ = hit ? hit->image : nullptr;
    mapDownArea_ = hit ? hit->area : -1;
    if (page_ && page_->mouseDown(p + scroll_, p))
        invalidate();
}

void HtmlView::onLeftUp(Point p, uint32_t) {
    if (drag_) {
        drag_.reset();
        releaseCapture();
        return;
    }
    if (page_ && page_->mouseUp(p + scroll_, p))
        invalidate();
    // Over an image map, its areas decide, not a link around the image: a
    // press and release on one linked area follows it, anything else nothing.
    if (std::optional<ImageMapHit> hit = imageMapAt(p)) {
        pendingLink_.reset();
        if (hit->link && hit->image == mapDownImage_ && hit->area == mapDownArea_)
            pendingLink_ = PendingLink{hit->link->href, hit->link->target};
    }
    mapDownImage_ = nullptr;
    mapDownArea_ = -1;
    followPendingLink();
}

void HtmlView::followPendingLink() {
    if (!pendingLink_)
        return;
    PendingLink link = std::move(*pendingLink_);
    pendingLink_.reset();
    std::string base =
        page_ && !page_->container().baseUrl().empty() ? page_->container().baseUrl() : pagePath_;
    request(resolveLink(link.href, base), link.target, NavigationCause::Link);
}

void HtmlView::onMouseWheel(Point, int delta, uint32_t) {
    // A frame without scroll bars keeps its page where it is.
    if (scrolling_ == FrameScrolling::No)
        return;
    scrollBy(0, -delta / 120 * 3 * kLineStep);
}

bool HtmlView::onKeyDown(int key) {
    HtmlView* top = topView();
    if (top->keyboardLinks_) {
        if (key == kKeyTab) {
            WindowSystem* sys = system();
            return top->stepLink(sys && (sys->keyModifiers() & kModifierShift));
        }
        if (key == kKeyEnter)
            return top->followMarkedLink();
    }
    if (frameset_) {
        HtmlView* target = keyScrollTarget();
        return target && target != this && target->onKeyDown(key);
    }
    if (!page_ || scrolling_ == FrameScrolling::No)
        return false;
    int pageStep = std::max(clientRect().height() - kLineStep, kLineStep);
    switch (key) {
    case kKeyUp:
        scrollBy(0, -kLineStep);
        return true;
    case kKeyDown:
        scrollBy(0, kLineStep);
        return true;
    case kKeyLeft:
        scrollBy(-kLineStep, 0);
        return true;
    case kKeyRight:
        scrollBy(kLineStep, 0);
        return true;
    case kKeyPageUp:
        scrollBy(0, -pageStep);
        return true;
    case kKeyPageDown:
    case kKeySpace:
        scrollBy(0, pageStep);
        return true;
    case kKeyHome:
        scrollTo({scroll_.x, 0});
        return true;
    case kKeyEnd:
        scrollTo({scroll_.x, page_->height()});
        return true;
    default:
        return false;
    }
}

namespace {

int scrolled(int code, int pos, int current, int line, int page, int end) {
    switch (code) {
    case kScrollLineUp:
        return current - line;
    case kScrollLineDown:
        return current + line;
    case kScrollPageUp:
        return current - page;
    case kScrollPageDown:
        return current + page;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        return pos;
    case kScrollTop:
        return 0;
    case kScrollBottom:
        return end;
    default:
        return current;
    }
}

} // namespace

void HtmlView::onVScroll(int code, int pos, Window*) {
    if (page_)
        scrollTo({scroll_.x, scrolled(code, pos, scroll_.y, kLineStep, clientRect().height(),
                                      page_->height())});
}

void HtmlView::onHScroll(int code, int pos, Window*) {
    if (page_)
        scrollTo({scrolled(code, pos, scroll_.x, kLineStep, clientRect().width(), page_->width()),
                  scroll_.y});
}

void HtmlView::onTimer(uint32_t id) {
    if (id != kRefreshTimer)
        return;
    killTimer(kRefreshTimer);
    if (!refreshAddress_.empty())
        request(refreshAddress_, "_self", NavigationCause::Refresh);
}

} // namespace platform
