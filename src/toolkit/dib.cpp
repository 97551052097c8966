#include "toolkit/dib.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "toolkit/program_resources.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The display is true colour.
constexpr int kScreenBitsPerPixel = 32;

int roundDepth(int bits) {
    if (bits <= 1)
        return 1;
    if (bits <= 4)
        return 4;
    if (bits <= 8)
        return 8;
    if (bits <= 24)
        return 24;
    return 8;
}

std::vector<platform::RgbQuad> quadsOf(const std::vector<platform::PaletteEntry>& entries) {
    std::vector<platform::RgbQuad> out;
    out.reserve(entries.size());
    for (const auto& e : entries)
        out.push_back({e.blue, e.green, e.red, 0});
    return out;
}

} // namespace

CDib::~CDib() = default;

bool CDib::Create(int width, int height, const CDib* templ) {
    Empty();
    const bool fromTemplate = templ && templ->IsValid();
    const int bits = fromTemplate ? templ->BitCount() : roundDepth(kScreenBitsPerPixel);
    CSharedPalette* pal = fromTemplate ? templ->GetPalette() : nullptr;
    std::vector<platform::RgbQuad> colors;
    if (bits <= 8)
        colors =
            pal ? quadsOf(pal->GetPalette()->entries()) : quadsOf(platform::systemPaletteEntries());
    auto dib = platform::Dib::create(width, height, bits, std::move(colors));
    if (!dib)
        return false;
    dib_ = std::move(*dib);
    palette_ = pal ? CSharedPaletteRef(pal) : PaletteFromDib(dib_);
    return true;
}

bool CDib::LoadFile(std::string_view path) {
    Empty();
    error_.clear();
    auto dib = platform::Dib::load(path, &error_);
    if (dib && Attach(CPackedDib::FromDib(std::move(*dib))))
        return true;
    if (platform::logging("content"))
        platform::logLine("content", "picture " + std::string(path) + ": " +
                                         (error_.empty() ? "not loaded" : error_));
    return false;
}

bool CDib::LoadResource(int id) {
    Empty();
    error_.clear();
    const auto block = ProgramResource("BITMAP", id);
    if (block.empty()) {
        error_ = "no bitmap resource " + std::to_string(id);
        return false;
    }
    return Attach(CPackedDib::FromBlock(block, &error_));
}

bool CDib::SaveFile(std::string_view path) const {
    if (!IsValid())
        return false;
    return platform::writeFileAtomically(path, dib_.toBmpFile());
}

bool CDib::Draw(platform::DeviceContext& dc, const platform::Rect* dstIn,
                const platform::Rect* srcIn, const platform::Rect* clipIn,
                platform::RasterOp rop) const {
    if (!IsValid())
        return false;
    const platform::Rect whole{0, 0, Width(), Height()};
    const platform::Rect dst = dstIn ? *dstIn : whole;
    const platform::Rect src = srcIn ? *srcIn : whole;
    const platform::Rect clip = clipIn ? *clipIn : dst;

    // The picture's colours are mapped onto the shared foreground palette.
    std::optional<platform::StateSaver> saved;
    if (palette_) {
        saved.emplace(dc);
        dc.selectPalette(palette_->GetPalette(), true);
        dc.realizePalette();
    }
    bool ok = true;
    if (dst.size() == src.size() && rop == platform::kSrcCopy) {
        // Only the visible part is transferred.
        const platform::Rect part = dst.intersect(clip);
        if (!part.isEmpty()) {
            const platform::Rect from = src.offset(part.left - dst.left, part.top - dst.top);
            ok = dc.drawDib(
                dib_, part,
                {from.left, from.top, from.left + part.width(), from.top + part.height()}, rop);
        }
    } else {
        ok = dc.drawDib(dib_, dst, src, rop);
    }
    return ok;
}

platform::DeviceContext* CDib::BeginEdit() {
    if (!IsValid())
        return nullptr;
    if (editDc_)
        return editDc_.get();
    editSurface_ = std::make_unique<platform::Surface>(Width(), Height());
    editDc_ = std::make_unique<platform::DeviceContext>(*editSurface_);
    const platform::Rect all{0, 0, Width(), Height()};
    editDc_->drawDib(dib_, all, all);
    if (palette_)
        editDc_->selectPalette(palette_->GetPalette(), false);
    return editDc_.get();
}

bool CDib::EndEdit(bool keep) {
    if (!editDc_)
        return false;
    bool ok = !keep || dib_.readPixels(*editSurface_);
    editDc_.reset();
    editSurface_.reset();
    return ok;
}

void CDib::Empty() {
    editDc_.reset();
    editSurface_.reset();
    dib_ = platform::Dib();
    palette_.reset();
}

bool CDib::SetPalette(CSharedPalette* palette) {
    if (!palette)
        return false;
    palette_ = CSharedPaletteRef(palette);
    if (IsValid())
        dib_.setColors(quadsOf(palette->GetPalette()->entries()));
    return true;
}

bool CDib::Attach(std::unique_ptr<CPackedDib> packed) {
    if (!packed)
        return false;
    Empty();
    dib_ = std::move(packed->dib);
    palette_ = std::move(packed->palette);
    return true;
}

std::unique_ptr<CDib> CDib::MakeMask(platform::ColorRef colour) const {
    return MakeMask(colour, {0, 0, Width(), Height()});
}

std::unique_ptr<CDib> CDib::MakeMask(platform::ColorRef colour, const platform::Rect& part) const {
    if (!IsValid())
        return nullptr;
    const platform::Rect p = part.intersect({0, 0, Width(), Height()});
    if (p.isEmpty() || p != part)
        return nullptr;
    const auto& table = dib_.colors();
    platform::Pixel key = platform::pixelOf(colour);
    if (platform::isPaletteIndex(colour) || platform::isPaletteRgb(colour)) {
        std::vector<platform::PaletteEntry> entries;
        for (const auto& q : table)
            entries.push_back({q.red, q.green, q.blue, 0});
        key = platform::Palette(std::move(entries)).resolve(colour);
    }
    auto dib = platform::Dib::create(p.width(), p.height(), 1, {{0, 0, 0, 0}, {255, 255, 255, 0}});
    if (!dib)
        return nullptr;
    const int w = p.width(), h = p.height();
    const int bits = dib_.bitCount();
    // Rows are read and written directly: a layout's picture is masked on
    // every screen push, and a call for each pixel made that the push's main cost.
    auto mark = [](uint8_t* maskRow, int x) { maskRow[x >> 3] |= uint8_t(0x80 >> (x & 7)); };
    if (bits == 1 || bits == 4 || bits == 8) {
        // Compare colour-table indices: far fewer colours than pixels.
        std::array<bool, 256> transparent{};
        for (size_t i = 0; i < table.size() && i < (size_t(1) << bits); ++i)
            transparent[i] =
                platform::makePixel(table[i].red, table[i].green, table[i].blue) == key;
        // One loop a depth, so that the inner loop has no choice to make.
        auto maskRows = [&](auto indexAt) {
            for (int y = 0; y < h; ++y) {
                const uint8_t* src = dib_.row(p.top + y);
                uint8_t* dst = dib->row(y);
                for (int x = 0; x < w; ++x)
                    if (transparent[indexAt(src, p.left + x)])
                        mark(dst, x);
            }
        };
        if (bits == 8)
            maskRows([](const uint8_t* src, int sx) { return unsigned(src[sx]); });
        else if (bits == 4)
            maskRows([](const uint8_t* src, int sx) {
                return unsigned((sx & 1) ? src[sx >> 1] & 0x0F : src[sx >> 1] >> 4);
            });
        else
            maskRows([](const uint8_t* src, int sx) {
                return unsigned(src[sx >> 3] >> (7 - (sx & 7))) & 1;
            });
    } else {
        std::vector<platform::Pixel> row(static_cast<size_t>(w));
        for (int y = 0; y < h; ++y) {
            dib_.convertRow(p.top + y, p.left, w, row.data());
            uint8_t* dst = dib->row(y);
            for (int x = 0; x < w; ++x)
                if ((row[size_t(x)] & 0xFFFFFF) == key)
                    mark(dst, x);
        }
    }
    auto mask = std::make_unique<CDib>();
    mask->Attach(CPackedDib::FromDib(std::move(*dib)));
    return mask;
}

bool CDib::ApplyMask(const CDib& mask) {
    if (!IsValid() || !mask.IsValid() || mask.Width() != Width() || mask.Height() != Height())
        return false;
    uint32_t black = 0;
    if (dib_.bitCount() <= 8) {
        std::vector<platform::PaletteEntry> entries;
        for (const auto& q : dib_.colors())
            entries.push_back({q.red, q.green, q.blue, 0});
        black = uint32_t(std::max(platform::Palette(std::move(entries)).nearestIndex(0, 0, 0), 0));
    }
    const platform::Dib& m = mask.GetDib();
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (m.pixel(x, y) == platform::kWhitePixel)
                dib_.setValue(x, y, black);
    return true;
}
