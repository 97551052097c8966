// The .tsi reader on arbitrary bytes: it never claims more items than the
// count, and whatever it reads writes back to bytes that read the same.

#include "content/trail_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CTrailFileRead read = ReadTrailBytes(bytes, "fuzz.tsi");
    if (read.count.has_value() != (size >= 4))
        __builtin_trap();
    if (read.count && read.items.GetCount() > *read.count)
        __builtin_trap();
    if (read.Complete() && read.items.GetCount() != *read.count)
        __builtin_trap();

    // Complete or not, the items read make a file that reads back whole and
    // writes the same bytes again.
    std::string written = TrailFileBytes(read.items);
    CTrailFileRead again = ReadTrailBytes(written, "again.tsi");
    if (!again.Complete() || !(again.items == read.items) || TrailFileBytes(again.items) != written)
        __builtin_trap();

    // The list operations hold the count and stay in bounds.
    size_t count = read.items.GetCount();
    for (size_t i = 0; i < size && i < 64; ++i) {
        ptrdiff_t position = ptrdiff_t(data[i] % 8) - 2;
        switch (data[i] >> 6) {
        case 0:
            read.items.MoveUp(position);
            break;
        case 1:
            read.items.MoveDown(position);
            break;
        case 2:
            count -= read.items.RemoveAt(position) ? 1 : 0;
            break;
        default:
            (void)read.items.GetAt(position);
            break;
        }
        if (read.items.GetCount() != count)
            __builtin_trap();
    }
    return 0;
}
