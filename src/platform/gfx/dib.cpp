// The DIB object: making blank pictures, pixel access, row conversion and
// writing .bmp files.

#include "platform/gfx/dib.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

void put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xFF));
}

// One channel of a bit-field word, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;
    explicit Channel(uint32_t m) : mask(m) {
        if (!m)
            return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    uint8_t operator()(uint32_t v) const {
        if (!max)
            return 0;
        uint32_t c = (v & mask) >> shift;
        return uint8_t((uint64_t(c) * 255 + max / 2) / max);
    }
};

} // namespace

std::optional<Dib> Dib::create(int width, int height, int bitCount, std::vector<RgbQuad> colors) {
    if (!isDibBitCount(bitCount))
        return std::nullopt;
    if (width <= 0 || height <= 0 || uint64_t(width) * uint64_t(height) > kMaxDibPixels)
        return std::nullopt;
    Dib d;
    d.header_.width = width;
    d.header_.height = height;
    d.header_.bitCount = uint16_t(bitCount);
    d.width_ = width;
    d.height_ = height;
    d.stride_ = size_t(dibStride(width, bitCount));
    d.header_.sizeImage = uint32_t(d.stride_ * size_t(height));
    if (bitCount <= 8)
        colors.resize(size_t(1) << bitCount);
    else
        colors.clear();
    d.colors_ = std::move(colors);
    if (bitCount == 16)
        d.masks_ = {0x7C00, 0x03E0, 0x001F};
    else if (bitCount == 32)
        d.masks_ = {0x00FF0000, 0x0000FF00, 0x000000FF};
    d.adoptRows(std::vector<uint8_t>(d.stride_ * size_t(height), uint8_t(0)));
    d.rebuildLut();
    return d;
}

void Dib::rebuildLut() {
    lut_.clear();
    if (header_.bitCount > 8)
        return;
    lut_.assign(size_t(1) << header_.bitCount, kBlackPixel);
    for (size_t i = 0; i < colors_.size() && i < lut_.size(); ++i)
        lut_[i] = makePixel(colors_[i].red, colors_[i].green, colors_[i].blue);
}

int Dib::setColors(const std::vector<RgbQuad>& colors) {
    size_t n = std::min(colors.size(), colors_.size());
    std::copy_n(colors.begin(), n, colors_.begin());
    rebuildLut();
    return int(n);
}

PalettePtr Dib::palette() const {
    if (colors_.empty())
        return nullptr;
    std::vector<PaletteEntry> e(colors_.size());
    for (size_t i = 0; i < e.size(); ++i)
        e[i] = {colors_[i].red, colors_[i].green, colors_[i].blue, 0};
    return std::make_shared<const Palette>(std::move(e));
}

void Dib::adoptRows(std::vector<uint8_t> rows) {
    auto owned = std::make_shared<std::vector<uint8_t>>(std::move(rows));
    rows_ = owned->data();
    rowsSize_ = owned->size();
    rowsOwner_ = std::move(owned);
    ownsRows_ = true;
}

uint8_t* Dib::ownRows() {
    if (!rows_)
        return nullptr;
    if (!ownsRows_ || rowsOwner_.use_count() > 1)
        adoptRows(std::vector<uint8_t>(rows_, rows_ + rowsSize_));
    return const_cast<uint8_t*>(rows_);
}

const uint8_t* Dib::row(int y) const {
    size_t r = topDown() ? size_t(y) : size_t(height_ - 1 - y);
    return rows_ + r * stride_;
}
uint8_t* Dib::row(int y) {
    size_t r = topDown() ? size_t(y) : size_t(height_ - 1 - y);
    return ownRows() + r * stride_;
}

uint32_t Dib::value(int x, int y) const {
    if (!isValid() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const uint8_t* r = row(y);
    switch (header_.bitCount) {
    case 1:
        return (r[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        return (x & 1) ? (r[x >> 1] & 0x0F) : (r[x >> 1] >> 4);
    case 8:
        return r[x];
    case 16:
        return uint32_t(r[2 * x] | (r[2 * x + 1] << 8));
    case 24:
        return makePixel(r[3 * x + 2], r[3 * x + 1], r[3 * x]);
    default: {
        const uint8_t* q = r + 4 * size_t(x);
        return uint32_t(q[0]) | (uint32_t(q[1]) << 8) | (uint32_t(q[2]) << 16) |
               (uint32_t(q[3]) << 24);
    }
    }
}

void Dib::setValue(int x, int y, uint32_t v) {
    if (!isValid() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t* r = row(y);
    switch (header_.bitCount) {
    case 1: {
        uint8_t bit = uint8_t(0x80 >> (x & 7));
        r[x >> 3] = (v & 1) ? uint8_t(r[x >> 3] | bit) : uint8_t(r[x >> 3] & ~bit);
        break;
    }
    case 4:
        if (x & 1)
            r[x >> 1] = uint8_t((r[x >> 1] & 0xF0) | (v & 0x0F));
        else
            r[x >> 1] = uint8_t((r[x >> 1] & 0x0F) | ((v & 0x0F) << 4));
        break;
    case 8:
        r[x] = uint8_t(v);
        break;
    case 16:
        r[2 * x] = uint8_t(v);
        r[2 * x + 1] = uint8_t(v >> 8);
        break;
    case 24:
        r[3 * x] = pixelBlue(v);
        r[3 * x + 1] = pixelGreen(v);
        r[3 * x + 2] = pixelRed(v);
        break;
    default:
        for (int i = 0; i < 4; ++i)
            r[4 * x + i] = uint8_t(v >> (8 * i));
        break;
    }
}

Pixel Dib::pixel(int x, int y) const {
    if (!isValid() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return kBlackPixel;
    Pixel p;
    convertRow(y, x, 1, &p);
    return p;
}

void Dib::convertRow(int y, int x0, int count, Pixel* out) const {
    if (!isValid() || y < 0 || y >= height_ || x0 < 0 || count <= 0 || x0 + count > width_)
        return;
    const uint8_t* r = row(y);
    const Pixel* lut = lut_.data();
    switch (header_.bitCount) {
    case 8: {
        // Four pixels a step: this loop draws every backdrop.
        const uint8_t* src = r + x0;
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            out[i] = lut[src[i]];
            out[i + 1] = lut[src[i + 1]];
            out[i + 2] = lut[src[i + 2]];
            out[i + 3] = lut[src[i + 3]];
        }
        for (; i < count; ++i)
            out[i] = lut[src[i]];
        return;
    }
    case 4:
        for (int i = 0, x = x0; i < count; ++i, ++x)
            out[i] = lut[(x & 1) ? (r[x >> 1] & 0x0F) : (r[x >> 1] >> 4)];
        return;
    case 1:
        for (int i = 0, x = x0; i < count; ++i, ++x)
            out[i] = lut[(r[x >> 3] >> (7 - (x & 7))) & 1];
        return;
    case 24:
        for (int i = 0, x = x0; i < count; ++i, ++x)
            out[i] = makePixel(r[3 * x + 2], r[3 * x + 1], r[3 * x]);
        return;
    default: {
        Channel red(masks_[0]), green(masks_[1]), blue(masks_[2]);
        for (int i = 0, x = x0; i < count; ++i, ++x) {
            uint32_t v = value(x, y);
            out[i] = makePixel(red(v), green(v), blue(v));
        }
        return;
    }
    }
}

bool Dib::readPixels(const Surface& surface) {
    if (!isValid() || surface.width() != width_ || surface.height() != height_)
        return false;
    const int bits = header_.bitCount;
    const Palette table = [&] {
        std::vector<PaletteEntry> e;
        for (const RgbQuad& q : colors_)
            e.push_back({q.red, q.green, q.blue, 0});
        return Palette(std::move(e));
    }();
    std::unordered_map<Pixel, uint32_t> nearest; // pictures use few colours
    for (int y = 0; y < height_; ++y) {
        const Pixel* src = surface.row(y);
        for (int x = 0; x < width_; ++x) {
            const Pixel p = src[x] & 0xFFFFFF;
            uint32_t v = 0;
            if (bits <= 8) {
                auto it = nearest.find(p);
                if (it == nearest.end()) {
                    int i = table.nearestIndex(pixelRed(p), pixelGreen(p), pixelBlue(p));
                    it = nearest.emplace(p, uint32_t(std::max(i, 0))).first;
                }
                v = it->second;
            } else if (bits == 24) {
                v = p;
            } else {
                // Scale each channel into its bit field.
                const uint8_t channel[3] = {pixelRed(p), pixelGreen(p), pixelBlue(p)};
                for (int c = 0; c < 3; ++c) {
                    Channel ch(masks_[size_t(c)]);
                    if (ch.max)
                        v |= uint32_t((uint64_t(channel[c]) * ch.max + 127) / 255) << ch.shift;
                }
            }
            setValue(x, y, v);
        }
    }
    return true;
}

std::string Dib::toBmpFile() const {
    if (!isValid())
        return {};
    const bool fields = header_.bitCount == 16 || header_.bitCount == 32;
    const uint32_t tableBytes = uint32_t(colors_.size() * 4) + (fields ? 12 : 0);
    const uint32_t offBits = kBitmapFileHeaderSize + kBitmapInfoHeaderSize + tableBytes;
    std::string out;
    const std::span<const uint8_t> rows = bits();
    out.reserve(offBits + rows.size());
    out += "BM";
    put32(out, uint32_t(offBits + rows.size()));
    put32(out, 0);
    put32(out, offBits);
    put32(out, kBitmapInfoHeaderSize);
    put32(out, uint32_t(width_));
    put32(out, uint32_t(topDown() ? -height_ : height_));
    put16(out, 1);
    put16(out, header_.bitCount);
    put32(out, fields ? kBiBitfields : kBiRgb);
    put32(out, uint32_t(rows.size()));
    put32(out, uint32_t(header_.xPelsPerMeter));
    put32(out, uint32_t(header_.yPelsPerMeter));
    bool fullTable = header_.bitCount <= 8 && colors_.size() == (size_t(1) << header_.bitCount);
    put32(out, fullTable ? 0 : uint32_t(colors_.size()));
    put32(out, 0);
    if (fields)
        for (uint32_t m : masks_)
            put32(out, m);
    for (const RgbQuad& q : colors_) {
        out.push_back(char(q.blue));
        out.push_back(char(q.green));
        out.push_back(char(q.red));
        out.push_back(char(q.reserved));
    }
    out.append(reinterpret_cast<const char*>(rows.data()), rows.size());
    return out;
}

} // namespace platform
