#pragma once
// The installer keeps text in UTF-8; Windows' wide-character calls take UTF-16.

#include <string>

namespace installer::win32 {

std::wstring widen(const std::string& text);
std::string narrow(const std::wstring& text);

} // namespace installer::win32
