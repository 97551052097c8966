#pragma once
// Character rules shared by the keyed-file parser and the field splitter.

#include <string>
#include <string_view>

namespace keyedtext {

// The C library's white space: space, tab, LF, VT, FF, CR.
inline bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline std::string_view TrimLeft(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return s.substr(i);
}

inline std::string_view TrimRight(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1]))
        --n;
    return s.substr(0, n);
}

inline std::string_view Trim(std::string_view s) {
    return TrimRight(TrimLeft(s));
}

} // namespace keyedtext
