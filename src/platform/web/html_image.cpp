#include "platform/web/html_image.h"

#include "platform/gfx/dib.h"

#include <span>
#include <stb_image.h>

namespace platform {
namespace {

bool sizeAllowed(int64_t w, int64_t h, std::string* error) {
    if (w <= 0 || h <= 0 || w > kMaxHtmlImageSide || h > kMaxHtmlImageSide ||
        w * h > kMaxHtmlImagePixels) {
        if (error)
            *error = "picture of " + std::to_string(w) + " x " + std::to_string(h) +
                     " pixels is too large";
        return false;
    }
    return true;
}

uint32_t blend(uint32_t dst, uint32_t src) {
    uint32_t a = src >> 24;
    if (a == 255)
        return src & 0xFFFFFF;
    if (a == 0)
        return dst;
    auto mix = [a](uint32_t d, uint32_t s) { return (s * a + d * (255 - a) + 127) / 255; };
    uint32_t r = mix((dst >> 16) & 255, (src >> 16) & 255);
    uint32_t g = mix((dst >> 8) & 255, (src >> 8) & 255);
    uint32_t b = mix(dst & 255, src & 255);
    return (r << 16) | (g << 8) | b;
}

} // namespace

RgbaImage rgbaFromDib(const Dib& dib) {
    RgbaImage image{dib.width(), dib.height(), {}};
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = image.pixels.data() + size_t(y) * size_t(image.width);
        dib.convertRow(y, 0, image.width, row);
        for (int x = 0; x < image.width; ++x)
            row[x] |= 0xFF000000u;
    }
    return image;
}

std::optional<RgbaImage> decodeHtmlImage(std::string_view bytes, std::string* error) {
    if (bytes.size() > size_t(1) << 30) {
        if (error)
            *error = "picture file too large";
        return std::nullopt;
    }
    std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (bytes.substr(0, 2) == "BM") {
        // The header is checked here first, so a claimed size that is too
        // large is refused before the reader allocates.
        if (bytes.size() >= 26) {
            auto le32 = [&](size_t at) {
                return int64_t(int32_t(uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 |
                                       uint32_t(data[at + 2]) << 16 |
                                       uint32_t(data[at + 3]) << 24));
            };
            int64_t w = le32(18), h = le32(22);
            if (!sizeAllowed(w, h < 0 ? -h : h, error))
                return std::nullopt;
        }
        std::optional<Dib> dib = Dib::fromBmpFile(data, error);
        if (!dib)
            return std::nullopt;
        if (!sizeAllowed(dib->width(), dib->height(), error))
            return std::nullopt;
        return rgbaFromDib(*dib);
    }
    int w = 0, h = 0, channels = 0;
    if (bytes.size() > size_t(INT32_MAX) ||
        !stbi_info_from_memory(data.data(), int(data.size()), &w, &h, &channels)) {
        if (error)
            *error = std::string("not a picture this view reads: ") + stbi_failure_reason();
        return std::nullopt;
    }
    if (!sizeAllowed(w, h, error))
        return std::nullopt;
    unsigned char* rgba =
        stbi_load_from_memory(data.data(), int(data.size()), &w, &h, &channels, 4);
    if (!rgba) {
        if (error)
            *error = std::string("damaged picture: ") + stbi_failure_reason();
        return std::nullopt;
    }
    RgbaImage image{w, h, {}};
    image.pixels.resize(size_t(w) * size_t(h));
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        image.pixels[i] =
            uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
    }
    stbi_image_free(rgba);
    return image;
}

void drawRgbaImage(DeviceContext& dc, const RgbaImage& image, const Rect& dst) {
    if (image.width <= 0 || image.height <= 0 || dst.isEmpty())
        return;
    Surface& s = dc.surface();
    Rect target = dst.offset(dc.origin());
    for (const Rect& clip : dc.clipRects()) {
        Rect r = target.intersect(clip).intersect(s.bounds());
        for (int y = r.top; y < r.bottom; ++y) {
            int64_t sy = int64_t(y - target.top) * image.height / target.height();
            const uint32_t* src = image.pixels.data() + size_t(sy) * size_t(image.width);
            Pixel* row = s.row(y);
            for (int x = r.left; x < r.right; ++x) {
                int64_t sx = int64_t(x - target.left) * image.width / target.width();
                row[x] = blend(row[x], src[sx]);
            }
        }
    }
}

} // namespace platform
