// The automation script parser and the mount table parser take text from
// outside the program.

#include "platform/backend/mount_table.h"
#include "platform/backend/script.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ParsedScript s = platform::parseScript(text);
    if (s.error && !s.commands.empty())
        __builtin_trap(); // a failed parse keeps nothing
    for (const auto& c : s.commands)
        if (c.line < 1)
            __builtin_trap();
    platform::parseMountInfo(text);
    return 0;
}
