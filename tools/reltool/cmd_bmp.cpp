// reltool bmp: facts about a .bmp file, or the picture rendered to PNG.

#include "command.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/png.h"

#include <iostream>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"bmp", "info FILE | png IN OUT",
                  "print width height bitcount colours compression, or render a .bmp to PNG", run});

const char* compressionName(uint32_t c) {
    switch (c) {
    case platform::kBiRgb:
        return "rgb";
    case platform::kBiRle8:
        return "rle8";
    case platform::kBiRle4:
        return "rle4";
    case platform::kBiBitfields:
        return "bitfields";
    default:
        return "unknown";
    }
}

int run(const Args& a) {
    const bool info = a.size() == 2 && a[0] == "info";
    const bool png = a.size() == 3 && a[0] == "png";
    if (!info && !png)
        return usage(reg.command);
    std::string error;
    auto dib = platform::Dib::load(a[1], &error);
    if (!dib)
        return fail("bmp", a[1] + ": " + error);
    if (info) {
        std::cout << dib->width() << " " << dib->height() << " " << dib->bitCount() << " "
                  << dib->colors().size() << " " << compressionName(dib->header().compression)
                  << "\n";
        return 0;
    }
    platform::Surface surface(dib->width(), dib->height());
    platform::DeviceContext dc(surface);
    const platform::Rect all{0, 0, dib->width(), dib->height()};
    if (!dc.drawDib(*dib, all, all))
        return fail("bmp", a[1] + ": cannot draw the picture");
    if (!platform::writePng(surface, a[2], &error))
        return fail("bmp", a[2] + ": " + error);
    return 0;
}

} // namespace
} // namespace reltool
