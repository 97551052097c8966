#include "content/fields.h"

#include "content/keyed_text.h"

#include <climits>
#include <cstdint>

namespace {

struct Scan {
    size_t end;   // where the scan stopped
    bool onComma; // it stopped on a comma that ends the field
};

// One field from `p`: a comma outside a run ends it; a second quoted run, a
// nested '(' or a stray ')' stops it where it stands.
Scan scanField(std::string_view v, size_t p) {
    bool inQuote = false, quoteSeen = false, inParen = false;
    for (size_t i = p; i < v.size(); ++i) {
        char c = v[i];
        if (inQuote) {
            if (c == '"')
                inQuote = false;
            continue;
        }
        switch (c) {
        case '"':
            if (quoteSeen)
                return {i, false};
            quoteSeen = inQuote = true;
            break;
        case '(':
            if (inParen)
                return {i, false};
            inParen = true;
            break;
        case ')':
            if (!inParen)
                return {i, false};
            inParen = false;
            break;
        case ',':
            if (!inParen)
                return {i, true};
            break;
        default:
            break;
        }
    }
    return {v.size(), false};
}

} // namespace

int CountFields(std::string_view value) {
    if (value.empty())
        return 0;
    int count = 1;
    size_t p = 0;
    while (p < value.size()) {
        Scan s = scanField(value, p);
        if (!s.onComma)
            break;
        ++count;
        p = s.end + 1;
    }
    return count;
}

std::optional<std::string_view> FieldOf(std::string_view value, int k) {
    if (k < 1 || k > CountFields(value))
        return std::nullopt;
    size_t p = 0;
    for (int i = 1; i < k; ++i) {
        Scan s = scanField(value, p);
        if (!s.onComma || s.end + 1 >= value.size())
            return std::nullopt;
        p = s.end + 1;
    }
    Scan s = scanField(value, p);
    return keyedtext::Trim(value.substr(p, s.end - p));
}

int ReadDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && keyedtext::IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (n <= INT_MAX)
            n = n * 10 + (text[i] - '0'); // stays far below int64's limit
    if (negative)
        n = -n;
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return int(n);
}
