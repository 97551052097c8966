#pragma once
// Text at the program's boundaries. Inside the program all text is UTF-8;
// the title's files store Greek in the Windows Greek code page (1253).

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The code point stored for one of the 17 bytes that code page 1253 leaves
// unassigned (0x81, 0x88, 0x8A, 0x8C-0x90, 0x98, 0x9A, 0x9C-0x9F, 0xAA, 0xD2,
// 0xFF): U+F700 plus the byte, in the private use area. A stray byte in a data
// file then neither cuts the text short nor is lost: it converts back to the
// same byte, and it draws as a missing glyph rather than as a control code.
inline constexpr char32_t kUnassignedCp1253Base = 0xF700;

// What an unconvertible character becomes on the way out, as Windows does.
inline constexpr char kCp1253DefaultChar = '?';

// Every byte converts; assigned bytes round-trip exactly.
std::string cp1253ToUtf8(std::string_view bytes);
// The same, appended to `out`; `bytes` must not lie inside `out`.
void appendCp1253AsUtf8(std::string& out, std::string_view bytes);

// Characters without a 1253 byte, and malformed UTF-8, become '?'.
std::string utf8ToCp1253(std::string_view utf8);

// The Unicode character of one 1253 byte (see kUnassignedCp1253Base).
char32_t cp1253ToUnicode(unsigned char byte);

// The 1253 byte of a character, or -1 when it has none.
int unicodeToCp1253(char32_t c);

// UTF-8 encoding and decoding of single characters.
void appendUtf8(std::string& out, char32_t c);
// Reads the character at `pos` and advances past it; a malformed sequence
// yields U+FFFD and advances by one byte.
char32_t nextUtf8(std::string_view text, size_t& pos);

// ASCII-only case handling, for file, section, key and layout names.
inline char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
inline char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
std::string asciiLower(std::string_view s);
std::string asciiUpper(std::string_view s);
bool iequals(std::string_view a, std::string_view b);
// <0, 0 or >0 as a sorts before, with or after b, ignoring ASCII case.
int icompare(std::string_view a, std::string_view b);
bool istartsWith(std::string_view text, std::string_view prefix);

// Leading and trailing blanks (space, tab, CR, LF) removed.
std::string_view trim(std::string_view s);

} // namespace platform
