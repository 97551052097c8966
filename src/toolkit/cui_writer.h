#pragma once
// Writes whole layout files, in the structure the layout reader expects:
// RIFF "rcui" with the picture ("rdib"), LIST "rlst" of "rect" chunks and
// LIST "ilst" of "item" chunks. What it writes loads back to the same items.

#include "platform/gfx/dib.h"
#include "toolkit/cui_item.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CuiFileContents {
    platform::Dib picture;
    // Written to "rlst", in order (the later of two equal names wins lookups).
    std::vector<CCUIRect> rects;
    // Written to "ilst", in order; items of the base class are written as
    // such and skipped by the reader.
    std::vector<const CCUIItem*> items;
};

// The file's bytes; nullopt (and why in `error`) when the picture is empty,
// a rectangle lies outside 0..65535 or a string is too long to store.
std::optional<std::string> WriteCuiFile(const CuiFileContents& contents,
                                        std::string* error = nullptr);
// Writes the file atomically.
bool SaveCuiFile(std::string_view path, const CuiFileContents& contents,
                 std::string* error = nullptr);
