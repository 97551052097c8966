#pragma once
// The character set of a page and its text as UTF-8. Pages of the title's
// time rarely declared one and were written in Windows Greek (1253); a
// declaration in a <meta> tag near the top, or a UTF-8 byte order mark, is
// honoured.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The code page a page declares (a BOM, <meta charset> or the charset of a
// <meta http-equiv content>), or nullopt when it declares none or one we
// cannot read.
std::optional<int> declaredHtmlCodePage(std::string_view bytes);

// The code page of a charset label ("utf-8", "windows-1253", "iso-8859-7").
std::optional<int> codePageOfCharset(std::string_view label);

// The page's text as UTF-8 (without a BOM).
std::string htmlToUtf8(std::string_view bytes);

} // namespace platform
