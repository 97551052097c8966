// Reading DIBs from packed memory and from .bmp files. Every length comes
// from the data and is checked against what is actually there before use.

#include "platform/base/files.h"
#include "platform/gfx/dib.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {
namespace {

uint16_t le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The largest RLE picture a small stream may expand to; beyond it the
// picture must be backed by at least one compressed byte per 256 pixels.
constexpr uint64_t kRleFreePixels = uint64_t(1) << 22;

bool fail(std::string* error, const char* why) {
    if (error)
        *error = why;
    return false;
}

} // namespace

uint32_t dibColorCount(const DibHeader& h) {
    if (h.clrUsed != 0)
        return h.clrUsed;
    if (h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8)
        return 1u << h.bitCount;
    return 0;
}

uint64_t dibStride(int width, int bitCount) {
    if (width <= 0 || bitCount <= 0)
        return 0;
    return ((uint64_t(bitCount) * uint64_t(width) + 31) / 32) * 4;
}

struct DibParser {
    // `bitsOffset`: where the rows start within `data`, or 0 to take them
    // right after the colour table.
    // `owner`, when given, keeps `data` alive: plain rows are then read in
    // place rather than copied.
    static bool parse(Dib& dib, std::span<const uint8_t> data, size_t bitsOffset,
                      std::string* error, std::shared_ptr<const void> owner = nullptr) {
        if (data.size() < 4)
            return fail(error, "too short for a bitmap header");
        uint32_t hsize = le32(data.data());
        if (hsize == 12)
            return fail(error, "OS/2 core bitmap header (12 bytes) not supported");
        if (hsize < kBitmapInfoHeaderSize || hsize > 1024)
            return fail(error, "unknown bitmap header size");
        if (data.size() < hsize)
            return fail(error, "bitmap header cut short");
        const uint8_t* p = data.data();
        DibHeader h;
        h.size = hsize;
        h.width = int32_t(le32(p + 4));
        h.height = int32_t(le32(p + 8));
        h.planes = le16(p + 12);
        h.bitCount = le16(p + 14);
        h.compression = le32(p + 16);
        h.sizeImage = le32(p + 20);
        h.xPelsPerMeter = int32_t(le32(p + 24));
        h.yPelsPerMeter = int32_t(le32(p + 28));
        h.clrUsed = le32(p + 32);
        h.clrImportant = le32(p + 36);

        if (h.width <= 0)
            return fail(error, "width is zero or negative");
        if (h.height == 0 || h.height == std::numeric_limits<int32_t>::min())
            return fail(error, "height is zero or out of range");
        const bool topDown = h.height < 0;
        const int width = h.width;
        const int height = topDown ? -h.height : h.height;
        if (!isDibBitCount(h.bitCount))
            return fail(error, "unsupported bit count");
        switch (h.compression) {
        case kBiRgb:
            break;
        case kBiRle8:
            if (h.bitCount != 8)
                return fail(error, "RLE8 compression needs 8 bits per pixel");
            break;
        case kBiRle4:
            if (h.bitCount != 4)
                return fail(error, "RLE4 compression needs 4 bits per pixel");
            break;
        case kBiBitfields:
            if (h.bitCount != 16 && h.bitCount != 32)
                return fail(error, "bit-field masks need 16 or 32 bits per pixel");
            break;
        default:
            return fail(error, "unsupported compression");
        }
        const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
        if (rle && topDown)
            return fail(error, "compressed bitmaps cannot be top-down");
        const uint64_t pixels = uint64_t(width) * uint64_t(height);
        if (pixels > kMaxDibPixels)
            return fail(error, "picture too large");

        // Bit-field masks: inside a larger header, else three words after it.
        size_t pos = hsize;
        std::array<uint32_t, 3> masks{};
        if (h.bitCount == 16)
            masks = {0x7C00, 0x03E0, 0x001F};
        else if (h.bitCount == 32)
            masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
        if (h.compression == kBiBitfields) {
            const uint8_t* m = nullptr;
            if (hsize >= 52) {
                m = p + 40;
            } else {
                if (data.size() < pos + 12)
                    return fail(error, "bit-field masks cut short");
                m = p + pos;
                pos += 12;
            }
            masks = {le32(m), le32(m + 4), le32(m + 8)};
            if (!masks[0] || !masks[1] || !masks[2])
                return fail(error, "a bit-field mask is zero");
        }

        // Colour table: as many entries as the header says, cut to the room
        // left before the bits when their offset is known.
        uint64_t declared = dibColorCount(h);
        uint64_t room = (bitsOffset > pos ? bitsOffset : data.size()) - std::min(pos, data.size());
        if (bitsOffset != 0 && bitsOffset < pos)
            return fail(error, "bits start inside the header");
        uint64_t tableCount = declared;
        if (tableCount * 4 > room) {
            if (bitsOffset == 0)
                return fail(error, "colour table larger than the data present");
            tableCount = room / 4;
        }
        if (h.bitCount <= 8 && tableCount == 0)
            return fail(error, "no colour table");
        uint64_t kept = h.bitCount <= 8 ? std::min<uint64_t>(tableCount, 1u << h.bitCount) : 0;
        std::vector<RgbQuad> colors(static_cast<size_t>(kept));
        for (size_t i = 0; i < colors.size(); ++i) {
            const uint8_t* q = p + pos + i * 4;
            colors[i] = {q[0], q[1], q[2], q[3]};
        }
        size_t bitsAt = bitsOffset ? bitsOffset : size_t(pos + tableCount * 4);
        if (bitsAt > data.size())
            return fail(error, "bits start past the end of the data");
        std::span<const uint8_t> bits = data.subspan(bitsAt);

        const uint64_t stride = dibStride(width, h.bitCount);
        const uint64_t total = stride * uint64_t(height);
        std::vector<uint8_t> rows;
        const uint8_t* adopted = nullptr;
        if (rle) {
            if (h.sizeImage != 0 && h.sizeImage < bits.size())
                bits = bits.first(h.sizeImage);
            if (pixels > std::max<uint64_t>(kRleFreePixels, uint64_t(bits.size()) * 256))
                return fail(error, "compressed data too short for the picture's size");
            bool ok = h.compression == kBiRle8
                          ? decodeRle8(bits, width, height, size_t(stride), rows)
                          : decodeRle4(bits, width, height, size_t(stride), rows);
            if (!ok)
                return fail(error, "bad compressed data");
        } else {
            if (total > bits.size())
                return fail(error, "pixel data cut short");
            if (owner)
                adopted = bits.data();
            else
                rows.assign(bits.begin(), bits.begin() + ptrdiff_t(total));
        }

        dib.header_ = h;
        dib.width_ = width;
        dib.height_ = height;
        dib.stride_ = size_t(stride);
        dib.colors_ = std::move(colors);
        dib.masks_ = masks;
        if (adopted) {
            dib.rowsOwner_ = std::move(owner);
            dib.rows_ = adopted;
            dib.rowsSize_ = size_t(total);
            dib.ownsRows_ = false;
        } else {
            dib.adoptRows(std::move(rows));
        }
        dib.rebuildLut();
        return true;
    }
};

std::optional<Dib> Dib::fromPacked(std::span<const uint8_t> data, std::string* error) {
    return fromPacked(data, std::shared_ptr<const void>(), error);
}

std::optional<Dib> Dib::fromPacked(std::span<const uint8_t> data, std::shared_ptr<const void> owner,
                                   std::string* error) {
    Dib dib;
    if (!DibParser::parse(dib, data, 0, error, std::move(owner)))
        return std::nullopt;
    return dib;
}

std::optional<Dib> Dib::fromBmpFile(std::span<const uint8_t> data, std::string* error) {
    if (data.size() < kBitmapFileHeaderSize + 4) {
        fail(error, "too short for a bitmap file");
        return std::nullopt;
    }
    if (data[0] != 'B' || data[1] != 'M') {
        fail(error, "not a bitmap file (no BM signature)");
        return std::nullopt;
    }
    uint32_t offBits = le32(data.data() + 10);
    size_t offset = 0;
    if (offBits != 0) {
        if (offBits < kBitmapFileHeaderSize || offBits > data.size()) {
            fail(error, "offset to the bits lies outside the file");
            return std::nullopt;
        }
        offset = offBits - kBitmapFileHeaderSize;
    }
    Dib dib;
    if (!DibParser::parse(dib, data.subspan(kBitmapFileHeaderSize), offset, error))
        return std::nullopt;
    return dib;
}

std::optional<Dib> Dib::load(std::string_view path, std::string* error) {
    auto real = resolvePath(path);
    if (!real) {
        fail(error, "no such file");
        return std::nullopt;
    }
    auto bytes = readFile(*real);
    if (!bytes) {
        fail(error, "cannot read the file");
        return std::nullopt;
    }
    return fromBmpFile(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()),
        error);
}

} // namespace platform
