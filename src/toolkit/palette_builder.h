#pragma once
// A growable logical palette, for putting palettes together: the shared
// palette of all windows is built from the program's palette, the static
// colours and what windows ask for.

#include "platform/gfx/palette.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CPaletteBuilder {
public:
    enum Kind {
        kEmpty = 0,
        kSystem = 1,      // the 256 entries of the system palette
        kDefault = 2,     // the 20 static colours
        kDefaultLow = 3,  // the first ten of them
        kDefaultHigh = 4, // the last ten
    };
    static constexpr uint16_t kVersion = 0x300;

    explicit CPaletteBuilder(int kind = kEmpty);
    explicit CPaletteBuilder(const platform::Palette& palette) : entries_(palette.entries()) {}
    explicit CPaletteBuilder(std::vector<platform::PaletteEntry> entries)
        : entries_(std::move(entries)) {}
    // From a RIFF palette image; nullopt (and why in `error`) when refused.
    static std::optional<CPaletteBuilder> FromImage(std::span<const uint8_t> image,
                                                    std::string* error = nullptr);

    int GetCount() const { return int(entries_.size()); }
    const std::vector<platform::PaletteEntry>& Entries() const { return entries_; }

    // New entries are black with flags 0; false for a count out of range.
    bool Resize(int count);
    // Sets the flags of [start, start + count); count -1 runs to the last entry.
    void SetFlags(int start, int count, uint8_t flags);

    // This builder's entries, then the other's.
    CPaletteBuilder& Append(const CPaletteBuilder& other);
    static CPaletteBuilder Concat(const CPaletteBuilder& a, const CPaletteBuilder& b);
    static CPaletteBuilder Union(const CPaletteBuilder& a, const CPaletteBuilder& b);
    // The entries of `a` whose colour occurs nowhere in `b`, in order.
    static CPaletteBuilder Difference(const CPaletteBuilder& a, const CPaletteBuilder& b);
    // Drops every later entry whose colour an earlier one has.
    void RemoveDuplicates();
    // Entry 0 of each builder in turn, then entry 1 of each, and so on;
    // builders that have run out are skipped.
    static CPaletteBuilder Interleave(const std::vector<const CPaletteBuilder*>& builders);

    // A new palette of these entries.
    platform::PalettePtr CreatePalette() const;
    // Writes the entries into an existing palette, resizing it.
    bool WriteTo(platform::Palette& palette) const;

private:
    std::vector<platform::PaletteEntry> entries_;
};
