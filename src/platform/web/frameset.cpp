#include "platform/web/frameset.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gumbo.h>
#include <utility>

namespace platform {
namespace {

std::string attr(const GumboElement& e, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&e.attributes, name);
    return a && a->value ? std::string(a->value) : std::string();
}

// A pixel count as old pages wrote it ("4", " 4px"); -1 when there is none.
// Bounded: it sizes what is drawn.
int pixels(const std::string& value, int most) {
    std::string v(trim(value));
    if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0])))
        return -1;
    long n = std::strtol(v.c_str(), nullptr, 10);
    return int(std::clamp(n, 0L, long(most)));
}

// "no" and "0" turn borders off; any other value turns them on.
int frameBorderOf(const GumboElement& e) {
    const GumboAttribute* a = gumbo_get_attribute(&e.attributes, "frameborder");
    if (!a)
        return -1;
    std::string v = asciiLower(trim(a->value ? a->value : ""));
    if (v.empty())
        return -1;
    if (v == "no" || v == "0" ||
        (!v.empty() && std::isdigit(static_cast<unsigned char>(v[0])) &&
         std::strtol(v.c_str(), nullptr, 10) == 0))
        return 0;
    return 1;
}

FrameScrolling scrollingOf(const GumboElement& e) {
    std::string v = asciiLower(trim(attr(e, "scrolling")));
    if (v == "no" || v == "0")
        return FrameScrolling::No;
    if (v == "yes" || v == "1")
        return FrameScrolling::Yes;
    return FrameScrolling::Auto;
}

struct FrameBudget {
    int frames = 0;
};

FrameSpec readFrameset(const GumboNode& node, int depth, FrameBudget& budget) {
    FrameSpec spec;
    spec.isFrameset = true;
    spec.rows = attr(node.v.element, "rows");
    spec.cols = attr(node.v.element, "cols");
    spec.frameBorder = frameBorderOf(node.v.element);
    spec.border = pixels(attr(node.v.element, "border"), kMaxFrameBorder);
    spec.frameSpacing = pixels(attr(node.v.element, "framespacing"), kMaxFrameBorder);
    const GumboVector& kids = node.v.element.children;
    for (unsigned i = 0; i < kids.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(kids.data[i]);
        if (child->type != GUMBO_NODE_ELEMENT || budget.frames >= kMaxFrames)
            continue;
        if (child->v.element.tag == GUMBO_TAG_FRAME) {
            FrameSpec f;
            f.src = trim(attr(child->v.element, "src"));
            f.name = attr(child->v.element, "name");
            f.frameBorder = frameBorderOf(child->v.element);
            f.scrolling = scrollingOf(child->v.element);
            f.marginWidth = pixels(attr(child->v.element, "marginwidth"), kMaxFrameMargin);
            f.marginHeight = pixels(attr(child->v.element, "marginheight"), kMaxFrameMargin);
            f.noResize = gumbo_get_attribute(&child->v.element.attributes, "noresize") != nullptr;
            ++budget.frames;
            spec.children.push_back(std::move(f));
        } else if (child->v.element.tag == GUMBO_TAG_FRAMESET && depth < kMaxFrameDepth) {
            ++budget.frames;
            spec.children.push_back(readFrameset(*child, depth + 1, budget));
        }
    }
    return spec;
}

// "5; url=next.htm" and its variants.
void readRefresh(const std::string& content, PageOutline& out) {
    const char* p = content.c_str();
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return;
    long seconds = std::strtol(p, nullptr, 10);
    out.refreshSeconds = int(std::min(seconds, 86400L));
    std::string lowered = asciiLower(content);
    size_t at = lowered.find("url");
    if (at == std::string::npos)
        return;
    at = lowered.find('=', at);
    if (at == std::string::npos)
        return;
    std::string url(trim(std::string_view(content).substr(at + 1)));
    if (!url.empty() && (url.front() == '"' || url.front() == '\''))
        url = url.substr(1, url.find(url.front(), 1) == std::string::npos
                                ? std::string::npos
                                : url.find(url.front(), 1) - 1);
    out.refreshUrl = url;
}

bool isVoidOrSelfClosing(std::string_view name) {
    static const char* const kTags[] = {
        "area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input", "isindex",
        "link", "meta", "param", "source", "spacer", "track", "wbr",
        // Closed by the next of their kind, so they do not nest when unclosed.
        "p", "li", "dt", "dd", "tr", "td", "th", "option", "thead", "tbody", "tfoot", "colgroup",
        "!doctype"};
    for (const char* t : kTags)
        if (name == t)
            return true;
    return false;
}

// Counts open tags less close tags as the markup goes, without parsing it:
// gumbo takes time that grows with the square of the nesting, so a page
// nested many thousand deep is refused before it gets there.
bool nestedTooDeeply(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '<')
            continue;
        if (text.compare(i, 4, "<!--") == 0) {
            size_t end = text.find("-->", i + 4);
            if (end == std::string_view::npos)
                break;
            i = end + 2;
            continue;
        }
        bool closing = text[i + 1] == '/';
        size_t b = i + 1 + closing, e = b;
        while (e < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '!'))
            ++e;
        if (e == b)
            continue;
        std::string name = asciiLower(text.substr(b, e - b));
        if (isVoidOrSelfClosing(name))
            continue;
        if (closing)
            depth = std::max(depth - 1, 0);
        else if (++depth > kMaxElementDepth)
            return true;
    }
    return false;
}

} // namespace

PageOutline outlinePage(std::string_view utf8) {
    PageOutline out;
    if (nestedTooDeeply(utf8)) {
        out.tooDeep = true;
        return out;
    }
    GumboOutput* doc = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.data(), utf8.size());
    if (!doc)
        return out;
    // Walk without recursion: the nesting is what is being measured.
    std::vector<std::pair<const GumboNode*, int>> stack{{doc->root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        if (depth > kMaxElementDepth) {
            out.tooDeep = true;
            break;
        }
        const GumboElement& e = node->v.element;
        if (e.tag == GUMBO_TAG_FRAMESET) {
            if (!out.frameset) {
                FrameBudget budget;
                out.frameset = readFrameset(*node, 1, budget);
            }
            continue;
        }
        if (e.tag == GUMBO_TAG_META) {
            std::string equiv = asciiLower(attr(e, "http-equiv"));
            if (equiv == "refresh" && out.refreshSeconds < 0)
                readRefresh(attr(e, "content"), out);
        } else if (e.tag == GUMBO_TAG_BODY) {
            out.linkColor = trim(attr(e, "link"));
            out.visitedColor = trim(attr(e, "vlink"));
        }
        for (unsigned i = e.children.length; i-- > 0;)
            stack.push_back({static_cast<const GumboNode*>(e.children.data[i]), depth + 1});
    }
    gumbo_destroy_output(&kGumboDefaultOptions, doc);
    return out;
}

std::vector<int> splitFrameLengths(std::string_view list, int total) {
    total = std::max(total, 0);
    struct Entry {
        enum Kind { Pixels, Percent, Relative } kind = Relative;
        double value = 1;
    };
    std::vector<Entry> entries;
    size_t start = 0;
    while (start <= list.size() && entries.size() < size_t(kMaxFrames)) {
        size_t comma = list.find(',', start);
        std::string item(trim(list.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        Entry e;
        char* end = nullptr;
        double v = std::strtod(item.c_str(), &end);
        bool hasNumber = end != item.c_str();
        std::string rest(trim(std::string_view(end ? end : "")));
        if (!item.empty() && item.back() == '*') {
            e.kind = Entry::Relative;
            e.value = hasNumber ? std::max(v, 0.0) : 1.0;
        } else if (!rest.empty() && rest.front() == '%') {
            e.kind = Entry::Percent;
            e.value = std::clamp(v, 0.0, 100.0);
        } else if (hasNumber) {
            e.kind = Entry::Pixels;
            e.value = std::clamp(v, 0.0, 1e6);
        }
        entries.push_back(e);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (entries.empty())
        return {total};

    std::vector<double> len(entries.size(), 0);
    double used = 0, weights = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind == Entry::Pixels)
            len[i] = entries[i].value;
        else if (entries[i].kind == Entry::Percent)
            len[i] = entries[i].value * total / 100.0;
        else
            weights += entries[i].value;
        used += len[i];
    }
    double rest = total - used;
    bool anyRelative = std::any_of(entries.begin(), entries.end(),
                                   [](const Entry& e) { return e.kind == Entry::Relative; });
    if (anyRelative && rest >= 0) {
        size_t count = 0;
        for (const Entry& e : entries)
            count += e.kind == Entry::Relative;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].kind == Entry::Relative)
                len[i] = weights > 0 ? rest * entries[i].value / weights : rest / double(count);
    } else if (used > 0) {
        // Fixed and percentage lengths that do not fill (or overfill) the
        // space are scaled to fit.
        for (size_t i = 0; i < entries.size(); ++i)
            len[i] = entries[i].kind == Entry::Relative ? 0 : len[i] * total / used;
    } else {
        for (double& l : len)
            l = double(total) / double(entries.size());
    }
    // Round so the lengths add up to the total exactly.
    std::vector<int> out(entries.size());
    double acc = 0;
    int given = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        acc += len[i];
        int edge = i + 1 == entries.size() ? total : int(acc + 0.5);
        out[i] = std::max(edge - given, 0);
        given += out[i];
    }
    return out;
}

} // namespace platform
