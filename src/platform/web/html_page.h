#pragma once
// One laid-out HTML document: litehtml's document over our container, with
// the calls the view needs (layout at a width, drawing, the pointer, where a
// fragment is). Every call into litehtml is guarded: what it throws ends
// here, as a page that shows nothing.

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"
#include "platform/web/html_container.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A link of a page: where it goes, and where it lies in page coordinates.
struct PageLink {
    std::string href;
    std::string target;
    Rect rect;
};

class HtmlPage {
public:
    // `utf8` is the page's text; `path` where it came from (for its links and
    // pictures); `userCss` rules added after the page's own sheets' defaults.
    // Null when litehtml cannot make a document of it.
    // `styleRules` bounds the rules linked style sheets may add.
    static std::unique_ptr<HtmlPage> create(std::string_view utf8, std::string path,
                                            const std::string& userCss = {},
                                            size_t styleRules = size_t(-1));
    ~HtmlPage();
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    HtmlContainer& container() { return container_; }
    // litehtml's document, for what looks into the laid-out page (image maps).
    const litehtml::document::ptr& document() const { return document_; }

    // Lays the page out for a viewport; false when layout failed.
    bool layout(Size viewport);
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the part of the page at `scroll` into `area` (the context's
    // coordinates), clipped to it.
    void draw(DeviceContext& dc, Point scroll, const Rect& area);

    // The pointer, in page coordinates (client plus scroll); true when
    // something must be redrawn.
    bool mouseMove(Point page, Point client);
    bool mouseDown(Point page, Point client);
    bool mouseUp(Point page, Point client);
    bool mouseLeave();

    // The top of the element with this id, or of <a name=...>.
    std::optional<int> fragmentTop(std::string_view fragment) const;
    // Where the first element a CSS selector matches lies, in page
    // coordinates (for automation: a link to click).
    std::optional<Rect> elementRect(const std::string& selector) const;
    // The links (<a href>) in document order; links that take no room on
    // the page (hidden, empty) are left out, since no one can see them.
    std::vector<PageLink> links() const;
    // False when the page asks for no scroll bars (<body scroll=no>).
    bool wantsScrollBars() const;
    // The text of the page, for tests and tools.
    std::string text() const;
    // The text a reader sees, in document order, one line per heading,
    // paragraph or other block: what is hidden (the head, display: none) is
    // left out, and runs of blanks are one space.
    std::string readingText() const;

private:
    HtmlPage() = default;
    HtmlContainer container_;
    litehtml::document::ptr document_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace platform
