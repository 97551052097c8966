#pragma once
// Bytes in a Windows code page, converted to UTF-8. Rich text and old web
// pages name the code page of their bytes; the Greek one (1253) goes through
// our own table, the others through the C library's converters.

#include <string>
#include <string_view>

namespace platform {

inline constexpr int kCodePageGreek = 1253;
inline constexpr int kCodePageUtf8 = 65001;

// Whether bytes in this code page can be converted (1253 and UTF-8 always).
bool isCodePageSupported(int codePage);

// Every byte yields something: a byte or sequence the code page does not
// define becomes U+FFFD (in 1253, the private-use character of text.h). A code page that is not
// supported is read as 1253, the code page of the title's own texts.
std::string codePageToUtf8(std::string_view bytes, int codePage);

} // namespace platform
