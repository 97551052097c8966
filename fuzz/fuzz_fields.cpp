// The field splitter on arbitrary values: every field below the count either
// exists or the value ends before it, and a field is always a piece of the value.

#include "content/fields.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view value(reinterpret_cast<const char*>(data), size);
    int count = CountFields(value);
    if (count < 0 || (value.empty() != (count == 0)) || size_t(count) > size + 1)
        __builtin_trap();
    for (int k = 0; k <= count + 1 && k < 64; ++k) {
        auto field = FieldOf(value, k);
        if (field && (k < 1 || k > count))
            __builtin_trap();
        if (field && !field->empty() &&
            (field->data() < value.data() || field->data() + field->size() > value.data() + size))
            __builtin_trap();
        if (field)
            (void)ReadDecimal(*field);
    }
    if (count > 0 && !FieldOf(value, 1))
        __builtin_trap();
    return 0;
}
