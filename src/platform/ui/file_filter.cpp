#include "platform/ui/file_filter.h"

#include "platform/base/text.h"

namespace platform {

namespace {
constexpr size_t kMaxFilters = 64;

std::vector<std::string> splitPatterns(std::string_view s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(';', start);
        if (end == std::string_view::npos)
            end = s.size();
        std::string_view p = trim(s.substr(start, end - start));
        if (!p.empty() && out.size() < kMaxFilters)
            out.emplace_back(p);
        start = end + 1;
    }
    if (out.empty())
        out.emplace_back("*");
    return out;
}
} // namespace

std::vector<FileFilter> parseFileFilter(std::string_view filter) {
    std::vector<FileFilter> out;
    size_t pos = 0;
    while (pos < filter.size() && out.size() < kMaxFilters) {
        size_t bar = filter.find('|', pos);
        std::string_view description =
            filter.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos);
        if (description.empty())
            break;
        std::string_view patterns;
        if (bar == std::string_view::npos) {
            pos = filter.size();
        } else {
            size_t next = filter.find('|', bar + 1);
            patterns = filter.substr(
                bar + 1, next == std::string_view::npos ? std::string_view::npos : next - bar - 1);
            pos = next == std::string_view::npos ? filter.size() : next + 1;
        }
        out.push_back({std::string(description), splitPatterns(patterns)});
    }
    return out;
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*" || pattern == "*")
        return true;
    // Iterative matching with one backtrack point: linear in practice, never exponential.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool matchesFilter(std::string_view name, const FileFilter& filter) {
    for (const std::string& p : filter.patterns)
        if (matchesWildcard(name, p))
            return true;
    return false;
}

} // namespace platform
