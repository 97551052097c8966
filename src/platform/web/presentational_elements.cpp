#include "platform/web/presentational_elements.h"

#include "platform/web/presentational.h"

#include <litehtml/el_anchor.h>
#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

// litehtml reads the style attribute through get_attr; the presentational
// declarations are put in front of it there.
template <class Base>
class Presentational final : public Base {
public:
    explicit Presentational(const std::shared_ptr<litehtml::document>& doc) : Base(doc) {}

    const char* get_attr(const char* name, const char* def = nullptr) const override {
        if (name && std::strcmp(name, "style") == 0) {
            const char* own = Base::get_attr("style");
            std::string tag = Base::get_tagName() ? Base::get_tagName() : "";
            combined_ = presentationalStyle(
                tag, [this](const char* n) { return Base::get_attr(n); });
            if (combined_.empty())
                return own ? own : def;
            if (own)
                combined_ += own;
            return combined_.c_str();
        }
        return Base::get_attr(name, def);
    }

private:
    mutable std::string combined_;
};

template <class Base>
std::shared_ptr<litehtml::element> make(const std::shared_ptr<litehtml::document>& doc) {
    return std::make_shared<Presentational<Base>>(doc);
}

} // namespace

std::shared_ptr<litehtml::element> makePresentationalElement(
    std::string_view tag, const std::shared_ptr<litehtml::document>& doc) {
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
    if (tag == "img")
        return make<litehtml::el_image>(doc);
    if (tag == "hr" || tag == "caption" ||
        (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6'))
        return make<litehtml::html_tag>(doc);
    return nullptr;
}

} // namespace platform
