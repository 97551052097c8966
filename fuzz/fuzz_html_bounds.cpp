// What the HTML view does to a page's bytes before litehtml sees them:
// decoded to UTF-8, bounded to what lays out in time (tables flattened past a
// depth, tags dropped, the end cut), outlined (frameset, nesting, refresh,
// link colours) and a frameset's lengths split. Fast enough to try millions
// of pages; fuzz_html takes what passes on through litehtml.

#include "platform/web/frameset.h"
#include "platform/web/html_bounds.h"
#include "platform/web/html_charset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace platform;

// Every list of a frameset splits into lengths that fill the view.
void splitFrames(const FrameSpec& set, int depth) {
    if (depth > kMaxFrameDepth + 1)
        __builtin_trap();
    for (const std::string* list : {&set.rows, &set.cols}) {
        std::vector<int> lengths = splitFrameLengths(*list, 640);
        if (lengths.empty() || lengths.size() > size_t(kMaxFrames))
            __builtin_trap();
    }
    for (const FrameSpec& child : set.children)
        if (child.isFrameset)
            splitFrames(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BoundedPage bounded =
        boundPage(htmlToUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (bounded.tableLevels < kMinTableLevels || bounded.tableLevels > kMaxTableLevels)
        __builtin_trap();
    (void)bounded.styleRuleAllowance();
    PageOutline outline = outlinePage(bounded.text);
    if (outline.frameset)
        splitFrames(*outline.frameset, 1);
    return 0;
}
