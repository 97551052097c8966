#include "platform/web/presentational.h"

#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

std::string trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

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

// <font size>: 1 to 7, or relative to the base size 3.
std::string fontSize(std::string_view value) {
    std::string v = trimmed(value);
    if (v.empty())
        return {};
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (end == v.c_str())
        return {};
    if (v[0] == '+' || v[0] == '-')
        n += 3;
    static const char* const kSizes[] = {"x-small", "small",    "medium", "large",
                                         "x-large", "xx-large", "48px"};
    if (n < 1)
        n = 1;
    if (n > 7)
        n = 7;
    return kSizes[n - 1];
}

std::string fontFaces(std::string_view value) {
    std::string out, face;
    auto flush = [&] {
        face = cssSafe(trimmed(face));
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
    std::string v = cssSafe(trimmed(value));
    for (char c : std::string("()"))
        if (v.find(c) != std::string::npos)
            return {};
    return v.empty() ? std::string() : "url(" + v + ")";
}

std::string lowered(std::string_view s) {
    std::string out = trimmed(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string cssColor(std::string_view value) {
    std::string v = trimmed(value);
    if (v.empty() || v.size() > 32)
        return {};
    if (v[0] == '#')
        return isHex(v.substr(1)) && (v.size() == 4 || v.size() == 7) ? v : std::string();
    if ((v.size() == 6 || v.size() == 3) && isHex(v))
        return "#" + v;
    for (char c : v)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return {};
    return lowered(v);
}

std::string cssLength(std::string_view value) {
    std::string v = trimmed(value);
    char* end = nullptr;
    double n = std::strtod(v.c_str(), &end);
    if (end == v.c_str() || n < 0 || n > 100000)
        return {};
    std::string number = std::to_string(int(n));
    return (*end == '%') ? number + "%" : number + "px";
}

std::string presentationalStyle(std::string_view tag, const AttributeLookup& attribute) {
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
        add("font-size", fontSize(get("size")));
    }
    if (tag == "body") {
        add("background-color", cssColor(get("bgcolor")));
        add("color", cssColor(get("text")));
        add("background-image", url(get("background")));
        add("margin-left", cssLength(get("leftmargin")));
        add("margin-top", cssLength(get("topmargin")));
    }
    if (tag == "table" || tag == "tr" || cell) {
        add("background-color", cssColor(get("bgcolor")));
        add("background-image", url(get("background")));
    }
    if (tag == "table" || cell || tag == "img" || tag == "hr") {
        add("width", cssLength(get("width")));
        add("height", cssLength(get("height")));
    }
    std::string align = lowered(get("align"));
    if (tag == "table" || tag == "img") {
        if (align == "center" && tag == "table")
            css += "margin-left:auto;margin-right:auto;";
        else if (align == "left" || align == "right")
            add("float", align);
    } else if (tag == "hr") {
        if (align == "left")
            css += "margin-left:0;margin-right:auto;";
        else if (align == "right")
            css += "margin-left:auto;margin-right:0;";
    } else if (align == "left" || align == "right" || align == "center" || align == "justify") {
        if (tag == "p" || tag == "div" || tag == "tr" || cell || tag == "caption" ||
            (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6'))
            add("text-align", align);
    }
    std::string valign = lowered(get("valign"));
    if ((cell || tag == "tr") &&
        (valign == "top" || valign == "middle" || valign == "bottom" || valign == "baseline"))
        add("vertical-align", valign);
    if (cell && attribute("nowrap"))
        add("white-space", "nowrap");
    return css;
}

} // namespace platform
