// An HTML page as the view takes it, without a window: decoded, bounded and
// outlined (fuzz_html_bounds tries those alone, faster), then parsed by
// litehtml, laid out, drawn at the top and at the end, and pressed in the
// middle. No input may crash or hang it.

#include "platform/gfx/device_context.h"
#include "platform/gfx/surface.h"
#include "platform/web/frameset.h"
#include "platform/web/html_bounds.h"
#include "platform/web/html_charset.h"
#include "platform/web/html_page.h"
#include "platform/web/presentational.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using namespace platform;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Surface surface(kWidth, kHeight);
    static DeviceContext dc(surface);

    BoundedPage bounded =
        boundPage(htmlToUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
    PageOutline outline = outlinePage(bounded.text);
    if (outline.tooDeep)
        return 0;
    if (outline.frameset)
        return 0; // its frames are pages of their own; fuzz_html_bounds splits it
    // The view's style for <body link> and <body vlink>.
    std::string css;
    if (std::string c = cssColor(outline.linkColor); !c.empty())
        css += "a:link, a[href] { color: " + c + "; }\n";
    if (std::string c = cssColor(outline.visitedColor); !c.empty())
        css += "a:visited { color: " + c + "; }\n";
    // Its pictures and linked sheets are looked for beside a page that is not
    // there: a missing file is what they meet.
    auto page = HtmlPage::create(bounded.text, "/nonexistent/fuzz_html/page.html", css,
                                 bounded.styleRuleAllowance());
    if (!page)
        return 0;
    if (!page->layout({kWidth, kHeight}))
        return 0;
    const Rect all{0, 0, kWidth, kHeight};
    page->draw(dc, {0, 0}, all);
    const Point middle{kWidth / 2, kHeight / 2};
    page->mouseMove(middle, middle);
    page->mouseDown(middle, middle);
    page->mouseUp(middle, middle);
    page->mouseLeave();
    page->draw(dc, {std::max(page->width() - kWidth, 0), std::max(page->height() - kHeight, 0)},
               all);
    return 0;
}
