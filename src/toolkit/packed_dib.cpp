#include "toolkit/packed_dib.h"

std::unique_ptr<CPackedDib> CPackedDib::FromBlock(std::span<const uint8_t> block,
                                                  std::string* error) {
    return FromBlock(block, std::shared_ptr<const void>(), error);
}

std::unique_ptr<CPackedDib> CPackedDib::FromBlock(std::span<const uint8_t> block,
                                                  std::shared_ptr<const void> owner,
                                                  std::string* error) {
    auto dib = platform::Dib::fromPacked(block, std::move(owner), error);
    if (!dib)
        return nullptr;
    return FromDib(std::move(*dib));
}

std::unique_ptr<CPackedDib> CPackedDib::FromDib(platform::Dib dib) {
    if (!dib.isValid())
        return nullptr;
    auto packed = std::make_unique<CPackedDib>();
    packed->palette = PaletteFromDib(dib);
    packed->dib = std::move(dib);
    return packed;
}

CSharedPaletteRef PaletteFromDib(const platform::Dib& dib) {
    std::vector<platform::PaletteEntry> table;
    table.reserve(dib.colors().size());
    for (const platform::RgbQuad& q : dib.colors())
        table.push_back({q.red, q.green, q.blue, 0});
    return PaletteFromColorTable(table, 256);
}
