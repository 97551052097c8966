#include "platform/web/rtf_picture.h"

#include "platform/gfx/dib.h"
#include "platform/web/html_image.h"
#include "platform/web/rtf_tokenizer.h"

#include <algorithm>
#include <array>
#include <span>
#include <stb_image.h>

namespace platform {
namespace {

using Format = RtfPictureSpec::Format;

uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

bool fits(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= kMaxRtfPictureSide && h <= kMaxRtfPictureSide &&
           w * h <= kMaxRtfPicturePixels;
}

// The 16 colours of a device without a palette, for 4-bit device bitmaps.
constexpr std::array<uint32_t, 16> kVgaColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

std::optional<RgbaImage> decodeDib(const std::string& b) {
    // The header's size is checked here, before the reader expands anything.
    if (b.size() < 40 || le32(b, 0) < 40)
        return std::nullopt;
    int64_t w = int32_t(le32(b, 4));
    int64_t h = int32_t(le32(b, 8));
    if (!fits(w, h < 0 ? -h : h))
        return std::nullopt;
    std::optional<Dib> dib =
        Dib::fromPacked(std::span(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
    if (!dib || !fits(dib->width(), dib->height()))
        return std::nullopt;
    return rgbaFromDib(*dib);
}

// A Windows 3 device bitmap: rows top first, no colour table.
std::optional<RgbaImage> decodeDdb(const RtfPictureSpec& spec, const std::string& b) {
    const int w = spec.width, h = spec.height, bpp = spec.ddbBitsPixel;
    if (!fits(w, h) || (bpp != 1 && bpp != 4 && bpp != 16 && bpp != 24 && bpp != 32))
        return std::nullopt;
    int64_t minStride = (int64_t(w) * bpp + 15) / 16 * 2;
    int64_t stride = spec.ddbWidthBytes > 0 ? spec.ddbWidthBytes : minStride;
    if (stride < (int64_t(w) * bpp + 7) / 8 || stride * h > int64_t(b.size()))
        return std::nullopt;
    RgbaImage image{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(b.data()) + size_t(stride) * size_t(y);
        for (int x = 0; x < w; ++x) {
            uint32_t c = 0;
            switch (bpp) {
            case 1:
                c = (row[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0; // 1 is white
                break;
            case 4:
                c = kVgaColors[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15];
                break;
            case 16: {
                uint32_t v = uint32_t(row[2 * x]) | uint32_t(row[2 * x + 1]) << 8;
                auto five = [](uint32_t f) { return (f << 3) | (f >> 2); };
                c = five((v >> 10) & 31) << 16 | five((v >> 5) & 31) << 8 | five(v & 31);
                break;
            }
            default: {
                const uint8_t* p = row + size_t(x) * size_t(bpp / 8);
                c = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
                break;
            }
            }
            image.pixels[size_t(y) * size_t(w) + size_t(x)] = 0xFF000000u | c;
        }
    }
    return image;
}

std::optional<RgbaImage> decodeCompressed(const std::string& b) {
    int w = 0, h = 0, channels = 0;
    if (b.size() > size_t(INT32_MAX) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(b.data()), int(b.size()), &w, &h,
                               &channels) ||
        !fits(w, h))
        return std::nullopt;
    std::optional<RgbaImage> image = decodeHtmlImage(b);
    if (!image || !fits(image->width, image->height))
        return std::nullopt;
    return image;
}

bool isMetafile(Format f) {
    return f == Format::Wmf || f == Format::Emf || f == Format::Os2;
}

// One side of the box in pixels: the goal, else the natural size, scaled.
int boxSide(int goalTwips, int natural, bool himetric, int imageSide, int scale) {
    int64_t twips = goalTwips > 0             ? int64_t(goalTwips)
                    : natural > 0 && himetric ? int64_t(natural) * 1440 / 2540
                    : natural > 0             ? int64_t(natural) * 15
                                              : int64_t(imageSide) * 15;
    twips = twips * (scale > 0 ? scale : 100) / 100;
    return int(std::clamp<int64_t>(twips / 15, 0, kMaxRtfPictureSide));
}

const char* kindName(Format f) {
    switch (f) {
    case Format::Dib:
        return "dib";
    case Format::Ddb:
        return "wbitmap";
    case Format::Wmf:
        return "wmf";
    case Format::Emf:
        return "emf";
    case Format::Png:
        return "png";
    case Format::Jpeg:
        return "jpeg";
    case Format::Mac:
        return "pict";
    case Format::Os2:
        return "os2";
    case Format::Unknown:
        break;
    }
    return "unknown";
}

} // namespace

bool RtfPictureData::take(size_t n) {
    if (refused_ || bytes_.size() + n > kMaxRtfPictureBytes) {
        refused_ = true;
        return false;
    }
    return true;
}

void RtfPictureData::addHex(std::string_view text) {
    for (char c : text) {
        int v = rtfHexValue(c);
        if (v < 0)
            continue;
        if (highNibble_ < 0) {
            highNibble_ = v;
            continue;
        }
        if (!take(1))
            return;
        bytes_ += char(highNibble_ << 4 | v);
        highNibble_ = -1;
    }
}

void RtfPictureData::addBinary(std::string_view bytes) {
    if (take(bytes.size()))
        bytes_.append(bytes);
}

std::shared_ptr<const RichTextPicture>
makeRtfPicture(const RtfPictureSpec& spec, const RtfPictureData& data, int64_t& pixelBudget) {
    auto picture = std::make_shared<RichTextPicture>();
    picture->kind = kindName(spec.format);
    std::optional<RgbaImage> image;
    if (!data.refused() && pixelBudget > 0) {
        switch (spec.format) {
        case Format::Dib:
            image = decodeDib(data.bytes());
            break;
        case Format::Ddb:
            image = decodeDdb(spec, data.bytes());
            break;
        case Format::Png:
        case Format::Jpeg:
            image = decodeCompressed(data.bytes());
            break;
        default:
            break; // metafiles and the like: the box only
        }
    }
    if (image && int64_t(image->width) * image->height <= pixelBudget) {
        pixelBudget -= int64_t(image->width) * image->height;
        picture->image = std::move(*image);
    }
    bool himetric = isMetafile(spec.format);
    picture->width =
        boxSide(spec.goalWidth, spec.width, himetric, picture->image.width, spec.scaleX);
    picture->height =
        boxSide(spec.goalHeight, spec.height, himetric, picture->image.height, spec.scaleY);
    return picture;
}

} // namespace platform
