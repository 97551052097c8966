#pragma once
// Loading a rich-text file into a rich text view, as the about box and the
// trail help show their texts.

#include "platform/web/rich_text_view.h"

#include <string_view>

// The stream formats a caller names; the title passes kStreamFormatRtf.
inline constexpr int kStreamFormatText = 1;
inline constexpr int kStreamFormatRtf = 2;

// Streams the file at `path` (found without regard to case) into `view`.
// False, with the view untouched, when the file cannot be opened or sized, or
// for a format other than the two above. The view itself tells rich text from
// plain text by the document's header.
bool StreamInRtfFile(platform::RichTextView& view, int format, std::string_view path);
