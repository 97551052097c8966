#include "platform/web/html_page.h"

#include "platform/base/text.h"
#include "platform/web/html_style_sheet.h"

#include <cctype>
#include <functional>

namespace platform {
namespace {

litehtml::context& sharedContext() {
    static litehtml::context* context = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(kHtmlDefaultStyleSheet);
        return c;
    }();
    return *context;
}

template <class F> bool guarded(F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        return false;
    }
}

void collectText(const litehtml::element::ptr& el, std::string& out, int depth) {
    if (!el || depth > 1000)
        return;
    if (el->get_children_count() == 0) {
        litehtml::tstring t;
        el->get_text(t);
        out += t;
        return;
    }
    for (size_t i = 0; i < el->get_children_count(); ++i)
        collectText(el->get_child(int(i)), out, depth + 1);
    if (el->get_display() == litehtml::display_block ||
        el->get_display() == litehtml::display_list_item ||
        el->get_display() == litehtml::display_table_row)
        if (!out.empty() && out.back() != '\n')
            out += '\n';
}

void collectReading(const litehtml::element::ptr& el, std::string& out, int depth) {
    if (!el || depth > 1000 || el->get_display() == litehtml::display_none)
        return;
    if (el->get_children_count() == 0) {
        litehtml::tstring t;
        el->get_text(t);
        for (char c : t) {
            bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            if (!blank)
                out += c;
            else if (!out.empty() && out.back() != ' ' && out.back() != '\n')
                out += ' ';
        }
        return;
    }
    const bool block = el->get_display() != litehtml::display_inline &&
                       el->get_display() != litehtml::display_inline_block &&
                       el->get_display() != litehtml::display_inline_text;
    for (size_t i = 0; i < el->get_children_count(); ++i)
        collectReading(el->get_child(int(i)), out, depth + 1);
    if (block) {
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        if (!out.empty() && out.back() != '\n')
            out += '\n';
    }
}

// An inline element has no box of its own: its extent is that of what it holds.
Rect placementOf(const litehtml::element::ptr& el, int depth) {
    litehtml::position p = el->get_placement();
    if (p.width > 0 && p.height > 0)
        return {p.x, p.y, p.x + p.width, p.y + p.height};
    Rect all;
    if (depth < 64)
        for (size_t i = 0; i < el->get_children_count(); ++i)
            all = all.unite(placementOf(el->get_child(int(i)), depth + 1));
    return all;
}

} // namespace

std::unique_ptr<HtmlPage> HtmlPage::create(std::string_view utf8, std::string path,
                                           const std::string& userCss, size_t styleRules) {
    std::unique_ptr<HtmlPage> page(new HtmlPage);
    page->container_.setPagePath(std::move(path));
    page->container_.setStyleRuleAllowance(styleRules);
    std::string text(utf8);
    bool ok = guarded([&] {
        litehtml::css user;
        if (!userCss.empty())
            user.parse_stylesheet(userCss.c_str(), nullptr, nullptr,
                                  litehtml::media_query_list::ptr());
        page->document_ = litehtml::document::createFromUTF8(text.c_str(), &page->container_,
                                                             &sharedContext(), &user);
    });
    if (!ok || !page->document_)
        return nullptr;
    return page;
}

HtmlPage::~HtmlPage() {
    guarded([&] { document_.reset(); });
}

bool HtmlPage::layout(Size viewport) {
    container_.setViewport(viewport);
    return guarded([&] {
        document_->media_changed();
        document_->render(std::max(viewport.cx, 1));
        width_ = document_->width();
        height_ = document_->height();
    });
}

void HtmlPage::draw(DeviceContext& dc, Point scroll, const Rect& area) {
    StateSaver saved(dc);
    dc.intersectClipRect(area);
    container_.beginDraw(dc);
    // litehtml's clip is in the context's coordinates, like what it draws.
    litehtml::position clip(area.left, area.top, area.width(), area.height());
    guarded([&] {
        document_->draw(reinterpret_cast<litehtml::uint_ptr>(&dc), -scroll.x, -scroll.y, &clip);
    });
    container_.endDraw(dc);
}

bool HtmlPage::mouseMove(Point page, Point client) {
    litehtml::position::vector boxes;
    bool redraw = false;
    guarded([&] { redraw = document_->on_mouse_over(page.x, page.y, client.x, client.y, boxes); });
    return redraw;
}

bool HtmlPage::mouseDown(Point page, Point client) {
    litehtml::position::vector boxes;
    bool redraw = false;
    guarded(
        [&] { redraw = document_->on_lbutton_down(page.x, page.y, client.x, client.y, boxes); });
    return redraw;
}

bool HtmlPage::mouseUp(Point page, Point client) {
    litehtml::position::vector boxes;
    bool redraw = false;
    guarded([&] { redraw = document_->on_lbutton_up(page.x, page.y, client.x, client.y, boxes); });
    return redraw;
}

bool HtmlPage::mouseLeave() {
    litehtml::position::vector boxes;
    bool redraw = false;
    guarded([&] { redraw = document_->on_mouse_leave(boxes); });
    return redraw;
}

std::optional<int> HtmlPage::fragmentTop(std::string_view fragment) const {
    if (fragment.empty() || !document_ || !document_->root())
        return std::nullopt;
    // Selector text is built only from a plain name; anything else would
    // have to be escaped, and old pages' names are plain.
    for (char c : fragment)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
              static_cast<unsigned char>(c) >= 0x80))
            return std::nullopt;
    std::optional<int> top;
    guarded([&] {
        std::string name(fragment);
        litehtml::element::ptr el = document_->root()->select_one("#" + name);
        if (!el)
            el = document_->root()->select_one("a[name=\"" + name + "\"]");
        if (el)
            top = el->get_placement().y;
    });
    return top;
}

std::optional<Rect> HtmlPage::elementRect(const std::string& selector) const {
    std::optional<Rect> r;
    guarded([&] {
        if (!document_ || !document_->root())
            return;
        if (litehtml::element::ptr el = document_->root()->select_one(selector)) {
            Rect box = placementOf(el, 0);
            if (!box.isEmpty())
                r = box;
        }
    });
    return r;
}

std::vector<PageLink> HtmlPage::links() const {
    std::vector<PageLink> out;
    guarded([&] {
        if (!document_ || !document_->root())
            return;
        for (const litehtml::element::ptr& el : document_->root()->select_all("a[href]")) {
            Rect box = placementOf(el, 0);
            if (box.isEmpty())
                continue;
            const char* target = el->get_attr("target");
            out.push_back({el->get_attr("href", ""), target ? target : "", box});
        }
    });
    return out;
}

bool HtmlPage::wantsScrollBars() const {
    bool wants = true;
    guarded([&] {
        if (!document_ || !document_->root())
            return;
        if (litehtml::element::ptr body = document_->root()->select_one("body"))
            if (const char* scroll = body->get_attr("scroll")) {
                wants = !iequals(scroll, "no");
            }
    });
    return wants;
}

std::string HtmlPage::text() const {
    std::string out;
    guarded([&] {
        if (document_)
            collectText(document_->root(), out, 0);
    });
    return out;
}

std::string HtmlPage::readingText() const {
    std::string out;
    guarded([&] {
        if (document_)
            collectReading(document_->root(), out, 0);
    });
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

} // namespace platform
