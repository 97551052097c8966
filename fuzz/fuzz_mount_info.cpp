// The mount table reader on arbitrary text: every entry it keeps has an absolute
// mount point, and the pseudo-volume test answers for each.

#include "platform/backend/mount_table.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto entries = platform::parseMountInfo(text);
    if (entries.size() > size)
        __builtin_trap();
    for (const auto& e : entries) {
        if (e.mountPoint.empty() || e.mountPoint[0] != '/')
            __builtin_trap();
        (void)platform::isPseudoMount(e);
    }
    return 0;
}
