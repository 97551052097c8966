// reltool pal: the entries of a RIFF palette file.

#include "command.h"
#include "platform/base/files.h"
#include "toolkit/palette_image.h"

#include <iostream>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"pal", "info FILE",
                  "entries and distinct colours of a RIFF palette, then index r g b flags", run});

int run(const Args& a) {
    if (a.size() != 2 || a[0] != "info")
        return usage(reg.command);
    auto bytes = platform::readFile(a[1], uint64_t(16) << 20);
    if (!bytes)
        return fail("pal", a[1] + ": cannot read the file");
    std::string error;
    auto image = ReadPaletteImage(
        std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), &error);
    if (!image)
        return fail("pal", a[1] + ": " + error);
    std::cout << "entries " << image->entries.size() << " distinct "
              << CountDistinctColours(image->entries) << "\n";
    for (size_t i = 0; i < image->entries.size(); ++i) {
        const auto& e = image->entries[i];
        std::cout << i << " " << int(e.red) << " " << int(e.green) << " " << int(e.blue) << " "
                  << int(e.flags) << "\n";
    }
    return 0;
}

} // namespace
} // namespace reltool
