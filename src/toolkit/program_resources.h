#pragma once
// Data the program carries inside itself, found by type and identifier as
// the title asks for it (the palette image is "PALETTE" 286).

#include <cstdint>
#include <span>
#include <string_view>

// The resource's bytes, or an empty span when the program has none such.
std::span<const uint8_t> ProgramResource(std::string_view type, int id);
