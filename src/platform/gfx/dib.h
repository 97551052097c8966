#pragma once
// Device-independent bitmaps: the pictures of the title's files. A DIB is a
// 40-byte BITMAPINFOHEADER, a colour table and rows of pixels (bottom-up
// unless the height is negative, each row padded to 4 bytes), 1, 4, 8, 16,
// 24 or 32 bits per pixel, uncompressed, with bit-field masks, or RLE8/RLE4
// compressed. Parsing checks every size against the bytes present; RLE data
// is expanded once, so a Dib always holds plain rows.

#include "platform/gfx/color.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum DibCompression : uint32_t {
    kBiRgb = 0,
    kBiRle8 = 1,
    kBiRle4 = 2,
    kBiBitfields = 3,
};

inline constexpr uint32_t kBitmapInfoHeaderSize = 40;
inline constexpr uint32_t kBitmapFileHeaderSize = 14;
// Refuse pictures above this many pixels whatever the file says (a 16384 x
// 16384 bitmap), so a header cannot ask for an unbounded allocation.
inline constexpr uint64_t kMaxDibPixels = uint64_t(1) << 28;

// The depths a picture may have: 1, 4 and 8 bits through a colour table, 16,
// 24 and 32 directly.
constexpr bool isDibBitCount(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

// The header fields as stored.
struct DibHeader {
    uint32_t size = kBitmapInfoHeaderSize;
    int32_t width = 0;
    int32_t height = 0; // negative: rows stored top-down
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t compression = kBiRgb;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};

struct RgbQuad {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// The colour-table length a header implies: biClrUsed when set, else 2, 16
// or 256 for 1, 4 or 8 bits, else 0.
uint32_t dibColorCount(const DibHeader& h);
// Bytes in one stored row: ((bitCount * width + 31) / 32) * 4.
uint64_t dibStride(int width, int bitCount);

class Dib {
public:
    Dib() = default;

    // A blank picture (all pixels index 0 / black), bottom-up, 1, 4, 8, 16,
    // 24 or 32 bits; the colour table is cut or padded with black to the
    // depth's size (empty above 8 bits). Nullopt for a bad size or depth.
    static std::optional<Dib> create(int width, int height, int bitCount,
                                     std::vector<RgbQuad> colors = {});

    bool isValid() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    int bitCount() const { return header_.bitCount; }
    bool topDown() const { return header_.height < 0; }
    // The header as it was read (compression and sizes of the file); the
    // rows held are always uncompressed.
    const DibHeader& header() const { return header_; }
    const std::vector<RgbQuad>& colors() const { return colors_; }
    // Replaces existing colour-table entries from entry 0; returns how many.
    int setColors(const std::vector<RgbQuad>& colors);
    // The colour table as a palette (flags 0); null when there is none.
    PalettePtr palette() const;

    // Row `y` counted from the top of the picture, `stride()` bytes. Copies
    // of a picture share their rows until one of them is written: the
    // writable row gives this picture rows of its own first.
    const uint8_t* row(int y) const;
    uint8_t* row(int y);
    size_t stride() const { return stride_; }
    // Rows in stored order (bottom-up unless top-down), as a file holds them.
    std::span<const uint8_t> bits() const { return {rows_, rowsSize_}; }

    // The colour of one pixel (x, y from the top-left); black outside.
    Pixel pixel(int x, int y) const;
    // The stored value of one pixel: the colour index up to 8 bits, the
    // 16- or 32-bit word, or 0x00RRGGBB for 24 bits; 0 outside.
    uint32_t value(int x, int y) const;
    void setValue(int x, int y, uint32_t v);

    // Converts one row (from the top) to pixels: [x0, x0 + count) into out.
    void convertRow(int y, int x0, int count, Pixel* out) const;
    // Takes the pixels of a surface of the same size (a picture edited
    // through a device context): up to 8 bits, each becomes the index of the
    // nearest colour-table entry. False when the sizes differ.
    bool readPixels(const Surface& surface);

    // The bit-field masks in use (red, green, blue) for 16 and 32 bits.
    const std::array<uint32_t, 3>& masks() const { return masks_; }

    // Parsers. `error`, when given, receives a one-line reason on failure.
    // A packed DIB: header, colour table (and masks), then the rows.
    static std::optional<Dib> fromPacked(std::span<const uint8_t> data,
                                         std::string* error = nullptr);
    // The same, reading plain rows in place: `owner` keeps `data` alive for
    // as long as the picture (or a copy of it) has not written to them.
    static std::optional<Dib> fromPacked(std::span<const uint8_t> data,
                                         std::shared_ptr<const void> owner,
                                         std::string* error = nullptr);
    // A .bmp file: 14-byte file header ("BM", the bits' offset), then a
    // packed DIB whose rows start at that offset when it is not 0.
    static std::optional<Dib> fromBmpFile(std::span<const uint8_t> data,
                                          std::string* error = nullptr);
    // Reads a .bmp file through the case-insensitive file layer.
    static std::optional<Dib> load(std::string_view path, std::string* error = nullptr);

    // The picture as a .bmp file (uncompressed, 40-byte header, bottom-up).
    std::string toBmpFile() const;

private:
    friend struct DibParser;
    DibHeader header_;
    int width_ = 0;
    int height_ = 0;
    size_t stride_ = 0;
    std::vector<RgbQuad> colors_;
    std::array<uint32_t, 3> masks_{};
    // The rows, shared between copies (and with the bytes of the file they
    // were read from) until this picture writes to them: see row().
    std::shared_ptr<const void> rowsOwner_;
    const uint8_t* rows_ = nullptr;
    size_t rowsSize_ = 0;
    bool ownsRows_ = false; // rowsOwner_ is a vector of this picture's making
    void adoptRows(std::vector<uint8_t> rows);
    uint8_t* ownRows();
    // Colour index -> pixel for up to 8 bits, padded with black to the depth.
    std::vector<Pixel> lut_;
    void rebuildLut();
};

// RLE expansion into rows of `stride` bytes (rows in stored order, row 0 is
// the first row of the file). Runs that leave their row or the bitmap are
// clipped; a stream that ends without an end-of-bitmap mark is accepted as
// far as it goes. False only when the arguments are inconsistent.
bool decodeRle8(std::span<const uint8_t> src, int width, int height, size_t stride,
                std::vector<uint8_t>& rows);
bool decodeRle4(std::span<const uint8_t> src, int width, int height, size_t stride,
                std::vector<uint8_t>& rows);

} // namespace platform
