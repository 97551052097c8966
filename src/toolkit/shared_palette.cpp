#include "toolkit/shared_palette.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

// The user-interface thread is the only one that touches pictures.
std::unordered_map<const platform::Palette*, CSharedPalette*>& paletteMap() {
    static std::unordered_map<const platform::Palette*, CSharedPalette*> map;
    return map;
}

} // namespace

CSharedPaletteRef CSharedPalette::Create(std::vector<platform::PaletteEntry> entries) {
    auto palette = std::make_shared<const platform::Palette>(std::move(entries));
    auto* wrapper = new CSharedPalette(palette, true);
    paletteMap()[palette.get()] = wrapper;
    return CSharedPaletteRef(wrapper);
}

CSharedPaletteRef CSharedPalette::Wrap(const platform::PalettePtr& palette) {
    if (!palette)
        return {};
    if (CSharedPalette* existing = FromPalette(palette.get()))
        return CSharedPaletteRef(existing);
    auto* wrapper = new CSharedPalette(palette, false);
    paletteMap()[palette.get()] = wrapper;
    return CSharedPaletteRef(wrapper);
}

CSharedPalette* CSharedPalette::FromPalette(const platform::Palette* palette) {
    auto it = paletteMap().find(palette);
    return it == paletteMap().end() ? nullptr : it->second;
}

size_t CSharedPalette::LiveCount() {
    return paletteMap().size();
}

void CSharedPalette::Release() {
    if (--refs_ > 0)
        return;
    paletteMap().erase(palette_.get());
    // An owned palette goes with its wrapper; a borrowed one stays with
    // whoever made it (both only drop this reference).
    delete this;
}

CSharedPaletteRef PaletteFromColorTable(const std::vector<platform::PaletteEntry>& table,
                                        int maxCount) {
    size_t n = std::min(table.size(), size_t(std::max(maxCount, 0)));
    if (n == 0)
        return {};
    std::vector<platform::PaletteEntry> entries(table.begin(), table.begin() + ptrdiff_t(n));
    for (auto& e : entries)
        e.flags = 0;
    return CSharedPalette::Create(std::move(entries));
}
