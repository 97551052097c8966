#pragma once
// What a page is before litehtml sees it: a frameset (split into frames, each
// shown by a view of its own) or a document, and whether its markup is too
// deeply nested to lay out safely. Read with gumbo, the parser litehtml uses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FrameScrolling { Auto, Yes, No };

struct FrameSpec {
    bool isFrameset = false;
    // A frameset: its rows and cols lists and its frames and framesets.
    std::string rows;
    std::string cols;
    std::vector<FrameSpec> children;
    // A frame: its page and its name for links' targets.
    std::string src;
    std::string name;
    // Both: frameborder, 1 (yes), 0 (no) or -1 when not given.
    int frameBorder = -1;
    // A frameset: border and framespacing in pixels, -1 when not given.
    int border = -1;
    int frameSpacing = -1;
    // A frame: its scroll bars, its page's margins (-1: the page's own) and
    // whether the reader may drag its edges.
    FrameScrolling scrolling = FrameScrolling::Auto;
    int marginWidth = -1;
    int marginHeight = -1;
    bool noResize = false;
};

struct PageOutline {
    std::optional<FrameSpec> frameset; // the outermost <frameset>, when there is one
    bool tooDeep = false;              // elements nested beyond what layout can take
    int refreshSeconds = -1;           // a <meta http-equiv=refresh>, -1 without
    std::string refreshUrl;            // its url (empty: the page itself)
    std::string linkColor;             // <body link>, for a:link
    std::string visitedColor;          // <body vlink>
};

// Nesting beyond this is refused: layout recurses once per level.
inline constexpr int kMaxElementDepth = 512;
// Framesets beyond these are cut: no page of the time needs more.
inline constexpr int kMaxFrameDepth = 8;
inline constexpr int kMaxFrames = 64;
// Borders and margins wider than these are taken as these.
inline constexpr int kMaxFrameBorder = 100;
inline constexpr int kMaxFrameMargin = 1000;

PageOutline outlinePage(std::string_view utf8);

// The pixel lengths of a rows or cols list ("100,*", "20%,80%", "1*,2*")
// over `total` pixels: fixed pixels first, then percentages, then the rest
// shared by the '*' weights. What remains, or what is lacking, goes to the
// relative entries, else spreads over the others in proportion. An empty list
// is one entry of the whole length.
std::vector<int> splitFrameLengths(std::string_view list, int total);

} // namespace platform
