// The file dialogs' filter string and wildcard matching on arbitrary text:
// the first line is matched against every pattern the rest yields.

#include "platform/ui/file_filter.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t nl = text.find('\n');
    std::string_view name = nl == std::string_view::npos ? std::string_view() : text.substr(0, nl);
    std::string_view filter = nl == std::string_view::npos ? text : text.substr(nl + 1);
    auto filters = platform::parseFileFilter(filter);
    if (filters.size() > 64)
        __builtin_trap();
    for (const auto& f : filters) {
        if (f.description.empty() || f.patterns.empty())
            __builtin_trap();
        platform::matchesFilter(name, f);
    }
    return 0;
}
