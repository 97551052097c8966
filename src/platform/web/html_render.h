#pragma once
// A page rendered off screen at a given size, frames included: the view in a
// window of its own over the headless backend. For tools, fuzzing and
// benchmarks.

#include "platform/gfx/surface.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HtmlRendering {
    Surface surface;
    bool showsError = false; // the cannot-be-shown page came up
    std::string text;        // the text of the (outermost) page
};

// Nullopt when the size is not 1 to 8192 pixels a side.
std::optional<HtmlRendering> renderHtml(std::string_view address, int width, int height);

} // namespace platform
