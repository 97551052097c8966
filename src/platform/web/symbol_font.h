#pragma once
// Text in fonts that declare the symbol character set (\fcharset2). Their bytes
// are no code page: they pick glyphs of that font. For the Symbol font, whose
// glyphs Unicode has, we give the characters themselves (a Greek letter, a
// bullet, an arrow), so that any font can draw them; for other symbol fonts
// (Wingdings and the like) the byte is kept as U+F000 plus the byte, the
// private-use form those fonts are known by, drawn only where the font exists.

#include <string>
#include <string_view>

namespace platform {

std::string symbolFontToUtf8(std::string_view bytes, bool isSymbolFace);

} // namespace platform
