#pragma once
// Pictures of web pages: BMP through our own reader, GIF, JPEG and PNG through
// stb_image. A picture is refused, before any pixel is decoded, when its
// header claims more than kMaxHtmlImagePixels or a side above kMaxHtmlImageSide.

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kMaxHtmlImageSide = 8192;
inline constexpr int64_t kMaxHtmlImagePixels = int64_t(4096) * 4096;

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, rows top first
};

// Nullopt, with a reason in `error`, when the bytes are no picture we read
// or the picture is too large.
std::optional<RgbaImage> decodeHtmlImage(std::string_view bytes, std::string* error = nullptr);

class Dib;
// A bitmap's pixels as an opaque image.
RgbaImage rgbaFromDib(const Dib& dib);

// Draws the image scaled (nearest pixel) into `dst`, blending by alpha,
// clipped to the context's clip.
void drawRgbaImage(DeviceContext& dc, const RgbaImage& image, const Rect& dst);

} // namespace platform
