#pragma once
// The HTML view: a child window that shows a page from a file, with its
// links, its frames (each frame a view of its own, inside this one), scroll
// bars, the wheel and the keyboard. Every navigation, whether the program
// asked for it or the page started it (a followed link, a frame's page, a
// meta refresh), first raises the before-navigate event of the outermost
// view, whose owner may cancel it; a cancelled navigation leaves everything
// as it was. A page that cannot be shown is replaced by a plain page that
// says so, or, where the owner asks for it, by an empty page.

#include "platform/ui/window.h"
#include "platform/web/frameset.h"
#include "platform/web/frameset_layout.h"
#include "platform/web/html_bounds.h"
#include "platform/web/html_page.h"
#include "platform/web/html_page_pool.h"
#include "platform/web/image_map.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class NavigationCause { Program, Link, Frame, Refresh };

// What a view shows in place of a page that cannot be shown.
enum class FailureDisplay {
    ErrorPage, // a page that says so, with the reason
    Empty,     // nothing: an empty white page
};

struct NavigationRequest {
    std::string address;   // as resolved against the page it came from
    std::string frameName; // the frame it loads into; empty for the outermost view
    NavigationCause cause = NavigationCause::Program;
};

// True cancels the navigation.
using BeforeNavigateHandler = std::function<bool(const NavigationRequest&)>;

class HtmlView : public Window {
public:
    HtmlView();
    ~HtmlView() override;

    // Only the outermost view's handler is asked, for its frames too.
    void setBeforeNavigate(BeforeNavigateHandler handler) { beforeNavigate_ = std::move(handler); }

    // The program's own navigation to a file path or file: address, with an
    // optional #fragment; false when the handler cancelled it.
    bool navigate(std::string_view address);

    // The address of what is shown (empty before the first page).
    const std::string& location() const { return location_; }
    // The page shown, or null (a frameset, nothing yet).
    HtmlPage* page() const { return page_.get(); }
    bool isFrameset() const { return frameset_.has_value(); }
    // What is shown, as text to read aloud: the page's reading text, or a
    // frameset's frames in document order.
    std::string readingText() const;
    // Set on the outermost view; its frames follow it.
    void setFailureDisplay(FailureDisplay display) { failureDisplay_ = display; }
    // True while the cannot-be-shown page is up.
    bool showsError() const { return showsError_; }
    // True while a page that could not be shown is replaced, whichever way.
    bool failed() const { return failed_; }
    const std::string& frameName() const { return frameName_; }
    // Frames of a frameset view, in document order (framesets nested in it
    // are views too, without a page).
    const std::vector<std::unique_ptr<HtmlView>>& frames() const { return frames_; }
    // The frame of that name anywhere inside this view, or null.
    HtmlView* findFrame(std::string_view name);
    HtmlView* parentView() const { return parentView_; }
    HtmlView* topView();
    Point scrollPosition() const { return scroll_; }
    void scrollTo(Point p);
    // A frameset view's frames and the bars between them, in its client area.
    const FramesetGeometry& framesetGeometry() const { return geometry_; }
    // A frame's scroll bars, as its <frame> asks.
    FrameScrolling scrolling() const { return scrolling_; }

    // Keyboard links, set on the outermost view: Tab and Shift+Tab step
    // through the links of its page and frames in document order, marking
    // the one stepped to, and Enter follows the marked link.
    void setKeyboardLinks(bool on) { keyboardLinks_ = on; }
    // Marks the next link (the previous one going back), scrolling it into
    // view; false, with no link marked, past the last (before the first),
    // so that the key can move on to the next control.
    bool stepLink(bool backwards);
    // Follows the marked link as a click on it would; false when none is.
    bool followMarkedLink();
    // The marked link's address as written, or empty when none is marked.
    std::string markedLink();

    // The hand over a link or a linked area of an image map; the two-headed
    // arrow over a divider the reader may drag.
    CursorShape cursorAt(Point client) override;

protected:
    bool onCreate() override;
    void onSize(Size) override;
    void onPaint(DeviceContext& dc, const Rect& area) override;
    void onMouseMove(Point, uint32_t keys) override;
    void onLeftDown(Point, uint32_t keys) override;
    void onLeftUp(Point, uint32_t keys) override;
    void onMouseWheel(Point, int delta, uint32_t keys) override;
    bool onKeyDown(int key) override;
    void onVScroll(int code, int pos, Window* bar) override;
    void onHScroll(int code, int pos, Window* bar) override;
    void onTimer(uint32_t id) override;
    void onCaptureLost(Window* next) override;

private:
    // This view and every frame inside it, in document order.
    void viewsUnder(std::vector<HtmlView*>& out);
    // The view the outermost view's mark is in, when it is still here.
    HtmlView* markedView();
    // Where the marked link is, in this view's page coordinates, if the mark is here.
    std::optional<Rect> markedRect();
    void paintLinkMark(DeviceContext& dc);
    // Scrolls so that a rectangle of the page is in view.
    void scrollIntoView(const Rect& pageRect);
    // The view the scrolling keys move: this one, or for a frameset the frame
    // of the marked link, else the first frame that has something to scroll.
    HtmlView* keyScrollTarget();

    // Raises the event and, unless it is cancelled, loads `address` into the
    // view `target` names as seen from this one.
    bool request(const std::string& address, const std::string& target, NavigationCause cause);
    HtmlView* targetView(const std::string& target);
    void load(const std::string& address, NavigationCause cause);
    // `reason` is shown to the reader; `why`, when given, goes to the log.
    void showError(const std::string& file, const std::string& reason, std::string_view why = {});
    bool showsErrorPage();
    void clear();
    void buildFrames(const FrameSpec& spec, const std::string& pagePath);
    void loadFrames(const std::string& pagePath);
    size_t viewCount() const;
    void layout();
    void layoutPage();
    void layoutFrames();
    void scrollBy(int dx, int dy) { scrollTo({scroll_.x + dx, scroll_.y + dy}); }
    void followPendingLink();
    // The <frame> attributes of the frame `spec` describes, which stay with
    // the frame whatever page it shows.
    void takeFrameAttributes(const FrameSpec& spec);
    // Rules in front of the page's own for the frame's margins; empty when
    // its <frame> sets none.
    std::string frameMarginStyle() const;
    std::optional<ImageMapHit> imageMapAt(Point client) const;
    bool startDividerDrag(Point p);
    void dragDivider(Point p);
    void paintDividers(DeviceContext& dc);

    BeforeNavigateHandler beforeNavigate_;
    HtmlView* parentView_ = nullptr;
    std::string frameName_;
    std::string location_;
    std::string pagePath_; // the file shown, resolved
    std::unique_ptr<HtmlPage> page_;
    // What page_ was made from, when it may serve another view once this
    // one is done with it.
    std::optional<HtmlPageKey> pageKey_;
    size_t pageBytes_ = 0;
    void recyclePage();
    std::optional<FrameSpec> frameset_;
    std::vector<std::unique_ptr<HtmlView>> frames_;
    bool showsError_ = false;
    bool failed_ = false;
    FailureDisplay failureDisplay_ = FailureDisplay::ErrorPage;
    NavigationCause loadCause_ = NavigationCause::Program; // of the page being loaded
    Point scroll_;
    bool layingOut_ = false;
    std::string pendingFragment_;
    std::string refreshAddress_;
    struct PendingLink {
        std::string href;
        std::string target;
    };
    std::optional<PendingLink> pendingLink_;
    // The link Tab stepped to (on the outermost view): its view, compared
    // and never followed unless found under this view, and its place among
    // that view's links.
    struct LinkMark {
        const HtmlView* view = nullptr;
        size_t index = 0;
    };
    std::optional<LinkMark> linkMark_;
    bool keyboardLinks_ = false;
    // The image map area the button went down on, followed when it comes up
    // on the same one.
    const litehtml::element* mapDownImage_ = nullptr;
    int mapDownArea_ = -1;

    // As a frame.
    FrameScrolling scrolling_ = FrameScrolling::Auto;
    int marginWidth_ = -1;
    int marginHeight_ = -1;
    // As a frameset: the borders it inherits (a nested set), and where its
    // frames and bars are.
    FrameBorders outerBorders_;
    FramesetGeometry geometry_;
    struct DividerDrag {
        FrameDivider divider;
        int from = 0;             // the pointer where it started, along the drag
        std::vector<int> lengths; // the frames' lengths then
    };
    std::optional<DividerDrag> drag_;
};

} // namespace platform
