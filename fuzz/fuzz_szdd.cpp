// SZDD expansion of arbitrary data: a result is whole (exactly the length the
// header states) or there is none, and the output never outgrows the input's
// reach.

#include "platform/base/lz_expand.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto out = platform::expandSzdd(input, &error);
    if (out) {
        uint32_t stated = uint32_t(data[10]) | uint32_t(data[11]) << 8 | uint32_t(data[12]) << 16 |
                          uint32_t(data[13]) << 24;
        if (out->size() != stated || out->size() > (size - 14) * 9)
            __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
