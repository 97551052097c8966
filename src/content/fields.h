#pragma once
// Comma-separated fields of a keyed value. A field may hold one double-quoted
// run and parenthesised runs, inside which commas are ordinary characters.

#include <optional>
#include <string_view>

// Number of fields of a value: 0 for an empty one.
int CountFields(std::string_view value);

// Field `k` (from 1), blanks trimmed, or nullopt when the value has no such
// field (a trailing comma is followed by none).
std::optional<std::string_view> FieldOf(std::string_view value, int k);

// The C library's reading of a decimal integer: leading blanks, an optional
// sign, digits up to the first other character; 0 without digits. Values
// beyond 32 bits saturate.
int ReadDecimal(std::string_view text);
