#pragma once
// The presentational attributes of old pages (<font face size color>,
// <body bgcolor text background>, align, valign, width, height, bgcolor and
// background on tables and cells) as CSS declarations, which litehtml reads
// where it ignores the attributes themselves.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The attribute of that name, or null.
using AttributeLookup = std::function<const char*(const char* name)>;

// Declarations ("color:#ff0000;font-family:'Arial'") for an element of that
// tag (lower case) with those attributes; empty when none apply.
std::string presentationalStyle(std::string_view tag, const AttributeLookup& attribute);

// A colour as old pages wrote it ("red", "#ff0000", "ff0000") as CSS, or
// empty when it is not one.
std::string cssColor(std::string_view value);

// A length attribute ("100", "50%") as CSS, or empty.
std::string cssLength(std::string_view value);

} // namespace platform
