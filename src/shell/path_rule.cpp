#include "shell/path_rule.h"

#include "platform/base/text.h"

namespace {

bool isScanfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Byte length of the first `count` characters of a UTF-8 text (all of it
// when it has fewer).
size_t prefixBytes(std::string_view text, size_t count) {
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < text.size(); ++n)
        platform::nextUtf8(text, pos);
    return pos;
}

size_t characterCount(std::string_view text) {
    size_t pos = 0, n = 0;
    while (pos < text.size()) {
        platform::nextUtf8(text, pos);
        ++n;
    }
    return n;
}

} // namespace

signed char PathCharAt(std::string_view text, size_t pos, size_t& length) {
    if (pos >= text.size()) {
        length = 0;
        return 0;
    }
    size_t next = pos;
    char32_t c = platform::nextUtf8(text, next);
    length = next - pos;
    int byte = platform::unicodeToCp1253(c);
    return static_cast<signed char>(byte < 0 ? 0xFF : byte);
}

signed char PathLower(signed char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<signed char>(c - 'A' + 'a') : c;
}

std::optional<CPathRule> CPathRule::Parse(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == 0 || eq == std::string_view::npos)
        return std::nullopt;
    std::string_view key = line.substr(0, eq);
    if (characterCount(key) > kPathRuleFieldMax)
        return std::nullopt; // the key field overflows, so '=' is never matched
    while (!key.empty() && isScanfSpace(key.back()))
        key.remove_suffix(1);

    std::string_view rest = line.substr(eq + 1);
    size_t first = 0;
    while (first < rest.size() && isScanfSpace(rest[first]))
        ++first;
    size_t last = first;
    while (last < rest.size() && !isScanfSpace(rest[last]))
        ++last;
    std::string_view word = rest.substr(first, last - first);
    if (word.empty() || key.empty())
        return std::nullopt;
    word = word.substr(0, prefixBytes(word, kPathRuleFieldMax));

    CPathRule rule;
    rule.key = std::string(key);
    rule.value = std::string(word);
    if (key.front() == '.') {
        rule.kind = Kind::Extension;
        return rule;
    }
    size_t len0 = 0, len1 = 0, len2 = 0;
    signed char c0 = PathCharAt(key, 0, len0);
    signed char dash = PathCharAt(key, len0, len1);
    if (len1 == 1 && dash == '-') {
        rule.kind = Kind::Range;
        rule.low = c0;
        rule.high = PathCharAt(key, len0 + len1, len2);
        rule.hasRange = len2 > 0;
        return rule;
    }
    rule.kind = Kind::Prefix;
    return rule;
}

bool CPathRule::Matches(std::string_view name, size_t pos, std::string_view extension,
                        size_t& consumed) const {
    consumed = 0;
    switch (kind) {
    case Kind::Extension:
        return key == ".*" || platform::iequals(key, extension);
    case Kind::Range: {
        size_t length = 0;
        signed char c = PathLower(PathCharAt(name, pos, length));
        // The end of the name is no character: a range never takes it.
        if (!hasRange || length == 0)
            return false;
        if (c < PathLower(low) || c > PathLower(high))
            return false;
        consumed = length;
        return true;
    }
    case Kind::Prefix:
        if (pos > name.size() || name.size() - pos < key.size() ||
            !platform::iequals(name.substr(pos, key.size()), key))
            return false;
        consumed = key.size();
        return true;
    }
    return false;
}
