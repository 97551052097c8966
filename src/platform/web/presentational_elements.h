#pragma once
// litehtml elements that read the presentational attributes of old pages as
// if they were written in their style attribute (before it, so the page's own
// style wins), for the tags that carry them.

#include <litehtml.h>
#include <memory>
#include <string_view>

namespace platform {

// The element litehtml should make for the tag, or null for its own default.
std::shared_ptr<litehtml::element>
makePresentationalElement(std::string_view tag, const std::shared_ptr<litehtml::document>& doc);

} // namespace platform
