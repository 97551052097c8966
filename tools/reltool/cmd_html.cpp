// reltool html: a page rendered as the HTML view shows it, frames included.

#include "command.h"
#include "platform/base/files.h"
#include "platform/gfx/png.h"
#include "platform/web/html_address.h"
#include "platform/web/html_render.h"

#include <charconv>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"html", "png FILE WIDTH HEIGHT OUT",
                  "a page rendered at that size as PNG, frames included", run});

bool readSize(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 1 && out <= 8192;
}

int run(const Args& a) {
    if (a.size() != 5 || a[0] != "png")
        return usage(reg.command);
    int width = 0, height = 0;
    if (!readSize(a[2], width) || !readSize(a[3], height))
        return fail("html", "WIDTH and HEIGHT must be whole numbers from 1 to 8192");
    platform::PageAddress address = platform::parsePageAddress(a[1]);
    if (!address.isFile || !platform::readFile(address.path, uint64_t(16) << 20))
        return fail("html", "cannot read " + a[1]);
    std::optional<platform::HtmlRendering> r = platform::renderHtml(a[1], width, height);
    if (!r)
        return fail("html", "cannot render " + a[1]);
    std::string error;
    if (!platform::writePng(r->surface, a[4], &error))
        return fail("html", "cannot write " + a[4] + ": " + error);
    return 0;
}

} // namespace
} // namespace reltool
