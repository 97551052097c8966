#include "platform/web/presentational.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

bool isHex(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Keeps what may appear inside a CSS value and drops what could end it.
std::string cssSafe(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ';' && c != '{' && c != '}' && c != '"' && c != '\'' && c != '\\' &&
            static_cast<unsigned char>(c) >= 0x20)
            out += c;
    return out;
}

std::string fontFaces(std::string_view value) {
    std::string out, face;
    auto flush = [&] {
        face = cssSafe(trim(face));
        if (!face.empty())
            out += (out.empty() ? "" : ",") + ("'" + face + "'");
        face.clear();
    };
    for (char c : value) {
        if (c == ',')
            flush();
        else
            face += c;
    }
    flush();
    return out;
}

std::string url(std::string_view value) {
    std::string v = cssSafe(trim(value));
    for (char c : std::string("()"))
        if (v.find(c) != std::string::npos)
            return {};
    return v.empty() ? std::string() : "url(" + v + ")";
}

} // namespace

std::optional<int> attributeNumber(const char* value, int limit) {
    if (!value)
        return std::nullopt;
    std::string v(trim(value));
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (end == v.c_str())
        return std::nullopt;
    return int(std::clamp<long>(n, 0, limit));
}

// <font size>: 1 to 7, or relative to the base size (3 unless <basefont> says).
std::string cssFontSize(std::string_view value, int base) {
    std::string v(trim(value));
    if (v.empty())
        return {};
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (end == v.c_str())
        return {};
    if (v[0] == '+' || v[0] == '-')
        n += std::clamp(base, 1, 7);
    static const char* const kSizes[] = {"x-small", "small",    "medium", "large",
                                         "x-large", "xx-large", "48px"};
    n = std::clamp(n, 1L, 7L);
    return kSizes[n - 1];
}

std::string cssColor(std::string_view value) {
    std::string v(trim(value));
    if (v.empty() || v.size() > 32)
        return {};
    if (v[0] == '#')
        return isHex(v.substr(1)) && (v.size() == 4 || v.size() == 7) ? v : std::string();
    if ((v.size() == 6 || v.size() == 3) && isHex(v))
        return "#" + v;
    for (char c : v)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return {};
    return asciiLower(v);
}

std::string cssLength(std::string_view value) {
    std::string v(trim(value));
    char* end = nullptr;
    double n = std::strtod(v.c_str(), &end);
    if (end == v.c_str() || n < 0 || n > 100000)
        return {};
    std::string number = std::to_string(int(n));
    return (*end == '%') ? number + "%" : number + "px";
}

namespace {

std::string px(int n) {
    return std::to_string(n) + "px";
}

// <table border>: present without a number means 1.
int tableBorder(const char* value) {
    if (!value)
        return 0;
    return attributeNumber(value, 100).value_or(1);
}

void tableStyle(std::string& css, const AttributeLookup& attribute,
                const PresentationalContext& context) {
    auto add = [&css](const char* property, const std::string& value) {
        if (!value.empty())
            css += std::string(property) + ":" + value + ";";
    };
    if (const char* b = attribute("border")) {
        int n = tableBorder(b);
        css += "border-width:" + px(n) + ";";
        if (n > 0)
            css += "border-style:outset;";
    }
    std::string color = cssColor(attribute("bordercolor") ? attribute("bordercolor") : "");
    if (!color.empty())
        css += "border-color:" + color + ";border-style:solid;";
    if (std::optional<int> spacing = attributeNumber(attribute("cellspacing"), 1000))
        add("border-spacing", px(*spacing));
    std::string align = asciiLower(trim(attribute("align") ? attribute("align") : ""));
    if (align == "center")
        css += "margin-left:auto;margin-right:auto;";
    else if (align == "left" || align == "right")
        add("float", align);
    else if (context.enclosingAlign == "center")
        css += "margin-left:auto;margin-right:auto;";
    else if (context.enclosingAlign == "right")
        css += "margin-left:auto;margin-right:0;";
}

// A cell's padding and borders come from its table.
void cellStyle(std::string& css, const PresentationalContext& context) {
    if (!context.table)
        return;
    if (std::optional<int> padding = attributeNumber(context.table("cellpadding"), 1000))
        css += "padding:" + px(*padding) + ";";
    if (tableBorder(context.table("border")) > 0) {
        std::string color =
            cssColor(context.table("bordercolor") ? context.table("bordercolor") : "");
        css += color.empty() ? "border:1px inset gray;" : "border:1px solid " + color + ";";
    }
}

// A cell's height counts its padding and borders, as the row's height
// does: what remains is the height of its content.
std::string cellHeight(const std::string& value, const PresentationalContext& context) {
    std::string length = cssLength(value);
    if (length.empty() || length.back() == '%')
        return length;
    int n = std::atoi(length.c_str());
    int padding = 1, border = 0;
    if (context.table) {
        padding = attributeNumber(context.table("cellpadding"), 1000).value_or(1);
        border = tableBorder(context.table("border")) > 0 ? 1 : 0;
    }
    return px(std::max(n - 2 * (padding + border), 0));
}

void imageStyle(std::string& css, const AttributeLookup& attribute) {
    if (std::optional<int> h = attributeNumber(attribute("hspace"), 1000))
        css += "margin-left:" + px(*h) + ";margin-right:" + px(*h) + ";";
    if (std::optional<int> v = attributeNumber(attribute("vspace"), 1000))
        css += "margin-top:" + px(*v) + ";margin-bottom:" + px(*v) + ";";
    if (std::optional<int> b = attributeNumber(attribute("border"), 100); b && *b > 0)
        css += "border-width:" + px(*b) + ";border-style:solid;";
    std::string align = asciiLower(trim(attribute("align") ? attribute("align") : ""));
    static const std::pair<const char*, const char*> kAligns[] = {
        {"left", "float:left;"},
        {"right", "float:right;"},
        {"middle", "vertical-align:middle;"},
        {"absmiddle", "vertical-align:middle;"},
        {"center", "vertical-align:middle;"},
        {"top", "vertical-align:top;"},
        {"texttop", "vertical-align:text-top;"},
        {"bottom", "vertical-align:baseline;"},
        {"baseline", "vertical-align:baseline;"},
        {"absbottom", "vertical-align:bottom;"},
    };
    for (const auto& [name, decl] : kAligns)
        if (align == name)
            css += decl;
}

// <hr size noshade color>: a shaded groove, or a solid bar when asked.
void ruleStyle(std::string& css, const AttributeLookup& attribute) {
    if (std::optional<int> size = attributeNumber(attribute("size"), 1000))
        css += "height:" + px(std::max(*size - 2, 0)) + ";";
    std::string color = cssColor(attribute("color") ? attribute("color") : "");
    if (!color.empty())
        css += "border-style:solid;border-color:" + color + ";background-color:" + color + ";";
    else if (attribute("noshade"))
        css += "border-style:solid;border-color:gray;background-color:gray;";
    std::string align = asciiLower(trim(attribute("align") ? attribute("align") : ""));
    if (align == "left")
        css += "margin-left:0;margin-right:auto;";
    else if (align == "right")
        css += "margin-left:auto;margin-right:0;";
}

void bodyStyle(std::string& css, const AttributeLookup& attribute) {
    auto margin = [&](const char* name, std::initializer_list<const char*> sides) {
        std::string length = cssLength(attribute(name) ? attribute(name) : "");
        if (!length.empty())
            for (const char* side : sides)
                css += std::string("margin-") + side + ":" + length + ";";
    };
    // Netscape's pair first, so that IE's own names win where both are given.
    margin("marginwidth", {"left", "right"});
    margin("marginheight", {"top", "bottom"});
    margin("leftmargin", {"left"});
    margin("rightmargin", {"right"});
    margin("topmargin", {"top"});
    margin("bottommargin", {"bottom"});
}

// <ol type>, <ul type>, <li type>: the numbering letters are case sensitive.
std::string listStyle(const char* type) {
    if (!type)
        return {};
    std::string t(trim(type));
    if (t == "1")
        return "decimal";
    if (t == "a")
        return "lower-alpha";
    if (t == "A")
        return "upper-alpha";
    if (t == "i")
        return "lower-roman";
    if (t == "I")
        return "upper-roman";
    std::string l = asciiLower(t);
    if (l == "disc" || l == "circle" || l == "square")
        return l;
    return {};
}

} // namespace

std::string presentationalStyle(std::string_view tag, const AttributeLookup& attribute,
                                const PresentationalContext& context) {
    std::string css;
    auto add = [&css](const char* property, const std::string& value) {
        if (!value.empty())
            css += std::string(property) + ":" + value + ";";
    };
    auto get = [&attribute](const char* name) -> std::string {
        const char* v = attribute(name);
        return v ? std::string(v) : std::string();
    };
    bool cell = tag == "td" || tag == "th";

    if (tag == "font") {
        add("color", cssColor(get("color")));
        add("font-family", fontFaces(get("face")));
        add("font-size", cssFontSize(get("size"), context.baseFontSize));
    }
    if (tag == "body") {
        add("background-color", cssColor(get("bgcolor")));
        add("color", cssColor(get("text")));
        add("background-image", url(get("background")));
        bodyStyle(css, attribute);
        if (context.baseFont) {
            const char* face = context.baseFont("face");
            const char* color = context.baseFont("color");
            const char* size = context.baseFont("size");
            add("font-family", fontFaces(face ? face : ""));
            add("color", cssColor(color ? color : ""));
            add("font-size", cssFontSize(size ? size : ""));
        }
    }
    if (tag == "table" || tag == "tr" || cell) {
        add("background-color", cssColor(get("bgcolor")));
        add("background-image", url(get("background")));
    }
    if (cell)
        cellStyle(css, context);
    if (tag == "table" || cell || tag == "img" || tag == "hr") {
        add("width", cssLength(get("width")));
        if (cell)
            add("height", cellHeight(get("height"), context));
        else
            add("height", cssLength(get("height")));
    }
    std::string align = asciiLower(trim(get("align")));
    if (tag == "table") {
        tableStyle(css, attribute, context);
    } else if (tag == "img") {
        imageStyle(css, attribute);
    } else if (tag == "hr") {
        ruleStyle(css, attribute);
    } else if (align == "left" || align == "right" || align == "center" || align == "justify") {
        if (tag == "p" || tag == "div" || tag == "tr" || cell || tag == "caption" ||
            (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6'))
            add("text-align", align);
    }
    if (tag == "br") {
        std::string clear = asciiLower(trim(get("clear")));
        if (clear == "all" || clear == "both")
            css += "clear:both;";
        else if (clear == "left" || clear == "right")
            add("clear", clear);
    }
    if (tag == "ol" || tag == "ul" || tag == "li")
        add("list-style-type", listStyle(attribute("type")));
    std::string valign = asciiLower(trim(get("valign")));
    if ((cell || tag == "tr") &&
        (valign == "top" || valign == "middle" || valign == "bottom" || valign == "baseline"))
        add("vertical-align", valign);
    if (cell && attribute("nowrap"))
        add("white-space", "nowrap");
    return css;
}

} // namespace platform
