#include "platform/web/presentational_elements.h"

#include "platform/base/text.h"
#include "platform/web/html_container.h"
#include "platform/web/period_controls.h"
#include "platform/web/presentational.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <litehtml/el_anchor.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// How far up the tree a table looks for the block that aligns it.
constexpr int kMaxAlignSearch = 64;
constexpr int kMaxListNumber = 1000000;

bool tagIs(const litehtml::element::ptr& el, const char* tag) {
    const char* t = el ? el->get_tagName() : nullptr;
    return t && std::strcmp(t, tag) == 0;
}

HtmlContainer* containerOf(const litehtml::element& el) {
    auto doc = el.get_document();
    return doc ? dynamic_cast<HtmlContainer*>(doc->container()) : nullptr;
}

litehtml::element::ptr enclosingTable(litehtml::element::ptr el) {
    for (int i = 0; el && i < kMaxAlignSearch; ++i, el = el->parent())
        if (tagIs(el, "table"))
            return el;
    return nullptr;
}

// The alignment a table takes from the blocks around it: <center>, or an
// align attribute on a div, p, heading or the cell (or row) it stands in.
std::string enclosingAlign(litehtml::element::ptr el) {
    for (int i = 0; el && i < kMaxAlignSearch; ++i, el = el->parent()) {
        const char* tag = el->get_tagName();
        if (!tag || std::strcmp(tag, "body") == 0 || std::strcmp(tag, "table") == 0)
            return {};
        if (std::strcmp(tag, "center") == 0)
            return "center";
        std::string t = tag;
        bool aligning = t == "div" || t == "p" || t == "td" || t == "th" || t == "tr" ||
                        (t.size() == 2 && t[0] == 'h' && t[1] >= '1' && t[1] <= '6');
        if (aligning)
            if (const char* a = el->get_attr("align")) {
                std::string v = asciiLower(a);
                return v == "center" || v == "right" ? v : std::string();
            }
    }
    return {};
}

// litehtml reads the style attribute through get_attr; the presentational
// declarations are put in front of it there.
template <class Base> class Presentational : public Base {
public:
    explicit Presentational(const std::shared_ptr<litehtml::document>& doc) : Base(doc) {}

    const char* get_attr(const char* name, const char* def = nullptr) const override {
        if (name && std::strcmp(name, "style") == 0) {
            const char* own = Base::get_attr("style");
            std::string tag = Base::get_tagName() ? Base::get_tagName() : "";
            combined_ = presentationalStyle(
                tag, [this](const char* n) { return Base::get_attr(n); }, context(tag));
            combined_ += extraStyle(tag);
            if (combined_.empty())
                return own ? own : def;
            if (own)
                combined_ += own;
            return combined_.c_str();
        }
        if (name && std::strcmp(name, "list_index") == 0 && tagIs(self(), "li"))
            return listIndex();
        return Base::get_attr(name, def);
    }

protected:
    // Declarations a subclass adds after the presentational ones.
    virtual std::string extraStyle(const std::string&) const { return {}; }
    const char* ownAttr(const char* name) const { return Base::get_attr(name); }

private:
    litehtml::element::ptr self() const {
        return std::const_pointer_cast<litehtml::element>(Base::shared_from_this());
    }

    // litehtml reads an item's number from this attribute. The whole list
    // is numbered when its first item is asked, from the list's start and
    // the items' own values, so that a long list costs one pass.
    const char* listIndex() const {
        if (!index_.empty())
            return index_.c_str();
        litehtml::element::ptr me = self();
        litehtml::element::ptr list = me->parent();
        if (!list) {
            index_ = "1";
            return index_.c_str();
        }
        int n = attributeNumber(list->get_attr("start"), kMaxListNumber).value_or(1);
        for (size_t i = 0; i < list->get_children_count(); ++i) {
            litehtml::element::ptr item = list->get_child(int(i));
            auto* numbered = dynamic_cast<const Presentational<Base>*>(item.get());
            if (!numbered || !tagIs(item, "li"))
                continue;
            if (std::optional<int> value = attributeNumber(item->get_attr("value"), kMaxListNumber))
                n = *value;
            numbered->index_ = std::to_string(n);
            n = std::min(n + 1, kMaxListNumber);
        }
        if (index_.empty())
            index_ = "1";
        return index_.c_str();
    }

    PresentationalContext context(const std::string& tag) const {
        PresentationalContext c;
        litehtml::element::ptr self = this->self();
        if (tag == "td" || tag == "th" || tag == "tr") {
            if (litehtml::element::ptr table = enclosingTable(self->parent()))
                c.table = [table](const char* n) { return table->get_attr(n); };
        } else if (tag == "table") {
            c.enclosingAlign = enclosingAlign(self->parent());
        } else if (tag == "font" || tag == "body") {
            if (HtmlContainer* container = containerOf(*this)) {
                const litehtml::string_map& base = container->baseFont();
                auto size = base.find("size");
                if (size != base.end())
                    c.baseFontSize = attributeNumber(size->second.c_str(), 7).value_or(3);
                if (tag == "body")
                    c.baseFont = [&base](const char* n) -> const char* {
                        auto it = base.find(n);
                        return it == base.end() ? nullptr : it->second.c_str();
                    };
            }
        }
        return c;
    }

    mutable std::string combined_;
    mutable std::string index_;
};

template <class Base>
std::shared_ptr<litehtml::element> make(const std::shared_ptr<litehtml::document>& doc) {
    return std::make_shared<Presentational<Base>>(doc);
}

// A picture that cannot be shown keeps its place as a box with its alt text.
class PeriodImage final : public Presentational<litehtml::el_image> {
public:
    using Presentational::Presentational;

    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        Presentational::draw(hdc, x, y, clip);
        if (!missing())
            return;
        litehtml::position pos = m_pos;
        pos.x += x;
        pos.y += y;
        const char* alt = ownAttr("alt");
        drawImagePlaceholder(*reinterpret_cast<DeviceContext*>(hdc),
                             {pos.x, pos.y, pos.x + pos.width, pos.y + pos.height}, alt ? alt : "");
    }

protected:
    std::string extraStyle(const std::string&) const override {
        if (!missing())
            return {};
        const char* alt = ownAttr("alt");
        Size size = imagePlaceholderSize(alt ? alt : "");
        std::string css;
        if (!ownAttr("width"))
            css += "width:" + std::to_string(size.cx) + "px;";
        if (!ownAttr("height"))
            css += "height:" + std::to_string(size.cy) + "px;";
        return css;
    }

private:
    bool missing() const {
        HtmlContainer* container = containerOf(*this);
        const char* src = ownAttr("src");
        return container && !container->imageAvailable(src ? src : "");
    }
};

// <input>, <select>, <textarea>, <button>: drawn, never edited.
class FormControl final : public Presentational<litehtml::html_tag> {
public:
    using Presentational::Presentational;

    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        Presentational::draw(hdc, x, y, clip);
        std::string tag = get_tagName() ? get_tagName() : "";
        auto lookup = [this](const char* n) { return ownAttr(n); };
        ControlKind kind = controlKind(tag, lookup);
        if (tag == "button")
            return; // its content is its label, drawn as text
        litehtml::position pos = m_pos;
        pos.x += x - m_padding.left - m_borders.left;
        pos.y += y - m_padding.top - m_borders.top;
        pos.width += m_padding.width() + m_borders.width();
        pos.height += m_padding.height() + m_borders.height();
        std::string label = kind == ControlKind::Select    ? chosenOption()
                            : kind == ControlKind::ListBox ? joinedOptions()
                                                           : controlLabel(kind, lookup);
        std::string type = asciiLower(ownAttr("type") ? ownAttr("type") : "");
        drawControl(*reinterpret_cast<DeviceContext*>(hdc),
                    {pos.x, pos.y, pos.x + pos.width, pos.y + pos.height}, kind, label,
                    ownAttr("checked") != nullptr, type == "password");
    }

protected:
    std::string extraStyle(const std::string& tag) const override {
        auto lookup = [this](const char* n) { return ownAttr(n); };
        std::string css = controlStyle(tag, lookup);
        if (tag == "select") {
            int widest = 0;
            for (const std::string& option : options())
                widest = std::max(widest, controlTextWidth(option));
            css += "width:" + std::to_string(widest + 4 + 16 + 8) + "px;";
        }
        return css;
    }

private:
    std::vector<std::string> options() const {
        std::vector<std::string> out;
        for (const auto& child : m_children)
            if (tagIs(child, "option") && out.size() < 1000) {
                litehtml::tstring t;
                child->get_text(t);
                out.push_back(t);
            }
        return out;
    }

    std::string joinedOptions() const {
        std::string out;
        for (const std::string& option : options())
            out += (out.empty() ? "" : "\n") + option;
        return out;
    }

    std::string chosenOption() const {
        std::string first;
        bool any = false;
        for (const auto& child : m_children)
            if (tagIs(child, "option")) {
                litehtml::tstring t;
                child->get_text(t);
                if (child->get_attr("selected"))
                    return t;
                if (!any)
                    first = t, any = true;
            }
        return first;
    }
};

} // namespace

std::shared_ptr<litehtml::element>
makePresentationalElement(std::string_view tag, const std::shared_ptr<litehtml::document>& doc) {
    if (tag == "body")
        return make<litehtml::el_body>(doc);
    if (tag == "font")
        return make<litehtml::el_font>(doc);
    if (tag == "table")
        return make<litehtml::el_table>(doc);
    if (tag == "td" || tag == "th")
        return make<litehtml::el_td>(doc);
    if (tag == "tr")
        return make<litehtml::el_tr>(doc);
    if (tag == "p")
        return make<litehtml::el_para>(doc);
    if (tag == "div")
        return make<litehtml::el_div>(doc);
    if (tag == "br")
        return make<litehtml::el_break>(doc);
    if (tag == "img")
        return std::make_shared<PeriodImage>(doc);
    if (tag == "input" || tag == "select" || tag == "textarea" || tag == "button")
        return std::make_shared<FormControl>(doc);
    if (tag == "hr" || tag == "caption" || tag == "ol" || tag == "ul" || tag == "li" ||
        (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6'))
        return make<litehtml::html_tag>(doc);
    return nullptr;
}

} // namespace platform
