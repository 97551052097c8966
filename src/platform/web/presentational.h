#pragma once
// The presentational attributes of old pages (<font face size color>,
// <body bgcolor text background>, align, valign, width, height, bgcolor and
// background on tables and cells) as CSS declarations, which litehtml reads
// where it ignores the attributes themselves.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The attribute of that name, or null.
using AttributeLookup = std::function<const char*(const char* name)>;

// What an element's attributes mean can depend on where it stands.
struct PresentationalContext {
    // The nearest enclosing table's attributes, for its rows and cells
    // (cellpadding, border, bordercolor); null outside a table.
    AttributeLookup table;
    // "center" or "right" when a table stands in a block aligned so
    // (<center>, <div align>, <p align>, <td align>): browsers of the time
    // moved the table itself, not only its text.
    std::string enclosingAlign;
    // <basefont size>: what <font size=+1> counts from.
    int baseFontSize = 3;
    // The page's <basefont> (face, size, color), for <body>; may be null.
    AttributeLookup baseFont;
};

// Declarations ("color:#ff0000;font-family:'Arial'") for an element of that
// tag (lower case) with those attributes; empty when none apply.
std::string presentationalStyle(std::string_view tag, const AttributeLookup& attribute,
                                const PresentationalContext& context = {});

// A <font size> (1 to 7, or +n/-n from `base`) as CSS, or empty.
std::string cssFontSize(std::string_view value, int base = 3);

// A number attribute ("3", " 3 "), or nullopt; clamped to [0, limit].
std::optional<int> attributeNumber(const char* value, int limit = 10000);

// A colour as old pages wrote it ("red", "#ff0000", "ff0000") as CSS, or
// empty when it is not one.
std::string cssColor(std::string_view value);

// A length attribute ("100", "50%") as CSS, or empty.
std::string cssLength(std::string_view value);

} // namespace platform
