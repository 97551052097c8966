#include "toolkit/palette_builder.h"

#include "toolkit/palette_image.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {

uint32_t rgbKey(const platform::PaletteEntry& e) {
    return uint32_t(e.red) << 16 | uint32_t(e.green) << 8 | e.blue;
}

constexpr int kMaxEntries = 65536;

} // namespace

CPaletteBuilder::CPaletteBuilder(int kind) {
    const auto& stock = platform::defaultPalette()->entries();
    const auto half = ptrdiff_t(stock.size() / 2);
    switch (kind) {
    case kSystem:
        entries_ = platform::systemPaletteEntries();
        break;
    case kDefault:
        entries_ = stock;
        break;
    case kDefaultLow:
        entries_.assign(stock.begin(), stock.begin() + half);
        break;
    case kDefaultHigh:
        entries_.assign(stock.begin() + half, stock.begin() + 2 * half);
        break;
    default:
        break;
    }
}

std::optional<CPaletteBuilder> CPaletteBuilder::FromImage(std::span<const uint8_t> image,
                                                          std::string* error) {
    auto read = ReadPaletteImage(image, error);
    if (!read)
        return std::nullopt;
    return CPaletteBuilder(std::move(read->entries));
}

bool CPaletteBuilder::Resize(int count) {
    if (count < 0 || count > kMaxEntries)
        return false;
    entries_.resize(size_t(count));
    return true;
}

void CPaletteBuilder::SetFlags(int start, int count, uint8_t flags) {
    const int n = GetCount();
    if (start < 0 || start >= n)
        return;
    const int end = count < 0 ? n : int(std::min<int64_t>(int64_t(start) + count, n));
    for (int i = start; i < end; ++i)
        entries_[size_t(i)].flags = flags;
}

CPaletteBuilder& CPaletteBuilder::Append(const CPaletteBuilder& other) {
    const auto copy = other.entries_; // other may be this builder
    entries_.insert(entries_.end(), copy.begin(), copy.end());
    return *this;
}

CPaletteBuilder CPaletteBuilder::Concat(const CPaletteBuilder& a, const CPaletteBuilder& b) {
    CPaletteBuilder out = a;
    out.Append(b);
    return out;
}

CPaletteBuilder CPaletteBuilder::Union(const CPaletteBuilder& a, const CPaletteBuilder& b) {
    return Concat(a, b);
}

CPaletteBuilder CPaletteBuilder::Difference(const CPaletteBuilder& a, const CPaletteBuilder& b) {
    std::unordered_set<uint32_t> other;
    for (const auto& e : b.entries_)
        other.insert(rgbKey(e));
    CPaletteBuilder out;
    for (const auto& e : a.entries_)
        if (!other.count(rgbKey(e)))
            out.entries_.push_back(e);
    return out;
}

void CPaletteBuilder::RemoveDuplicates() {
    std::unordered_set<uint32_t> seen;
    std::vector<platform::PaletteEntry> kept;
    for (const auto& e : entries_)
        if (seen.insert(rgbKey(e)).second)
            kept.push_back(e);
    entries_ = std::move(kept);
}

CPaletteBuilder CPaletteBuilder::Interleave(const std::vector<const CPaletteBuilder*>& builders) {
    CPaletteBuilder out;
    size_t longest = 0;
    for (const auto* b : builders)
        if (b)
            longest = std::max(longest, b->entries_.size());
    for (size_t i = 0; i < longest; ++i)
        for (const auto* b : builders)
            if (b && i < b->entries_.size())
                out.entries_.push_back(b->entries_[i]);
    return out;
}

platform::PalettePtr CPaletteBuilder::CreatePalette() const {
    return std::make_shared<const platform::Palette>(entries_);
}

bool CPaletteBuilder::WriteTo(platform::Palette& palette) const {
    if (!palette.resize(GetCount()))
        return false;
    palette.setEntries(0, entries_);
    return true;
}
