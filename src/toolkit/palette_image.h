#pragma once
// RIFF palette images ("PAL " files and the program's PALETTE resource):
//   "RIFF" size "PAL " "data" size, version (0x300), entry count, then
//   red, green, blue, flags for each entry.

#include "platform/gfx/palette.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PaletteImage {
    uint16_t version = 0x300;
    std::vector<platform::PaletteEntry> entries;
};

// Refuses (nullopt, the reason in `error`) a block that does not start with
// "RIFF" and "PAL data", or whose entries do not all lie inside both the
// block and its data chunk.
std::optional<PaletteImage> ReadPaletteImage(std::span<const uint8_t> image,
                                             std::string* error = nullptr);
// Empty when there are more than 65535 entries.
std::string WritePaletteImage(const std::vector<platform::PaletteEntry>& entries,
                              uint16_t version = 0x300);
// Colours that differ (flags not counted).
int CountDistinctColours(const std::vector<platform::PaletteEntry>& entries);
