// The DIB reader (file and packed forms) and the RLE decoders on arbitrary
// bytes; whatever is accepted is drawn, written back and read again.

#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"

#include <cstdint>
#include <span>

namespace {

void exercise(const platform::Dib& dib) {
    platform::Surface s(32, 24);
    platform::DeviceContext dc(s);
    const platform::Rect all{0, 0, dib.width(), dib.height()};
    dc.drawDib(dib, all.offset(-3, -2), all);
    dc.drawDib(dib, {0, 0, 32, 24}, all, platform::kSrcInvert);
    std::string file = dib.toBmpFile();
    auto again = platform::Dib::fromBmpFile(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
    if (!again || again->width() != dib.width() || again->height() != dib.height() ||
        again->pixel(dib.width() - 1, dib.height() - 1) !=
            dib.pixel(dib.width() - 1, dib.height() - 1))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    if (auto dib = platform::Dib::fromBmpFile(bytes))
        exercise(*dib);
    if (size > 14)
        if (auto dib = platform::Dib::fromPacked(bytes.subspan(14)))
            exercise(*dib);
    // The decoders alone, the size taken from the first two bytes.
    if (size >= 2) {
        int w = 1 + data[0] % 64, h = 1 + data[1] % 64;
        std::vector<uint8_t> rows;
        platform::decodeRle8(bytes.subspan(2), w, h, size_t(platform::dibStride(w, 8)), rows);
        platform::decodeRle4(bytes.subspan(2), w, h, size_t(platform::dibStride(w, 4)), rows);
    }
    return 0;
}
