// The RIFF palette image reader on arbitrary bytes; an accepted image is
// made the shared palette and written back byte for byte.

#include "toolkit/palette_image.h"
#include "toolkit/palette_master.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = ReadPaletteImage(std::span<const uint8_t>(data, size));
    if (!image)
        return 0;
    CPaletteMaster master;
    master.SetSharedPalette(CPaletteBuilder(image->entries));
    if (master.GetSharedPalette()->size() != 256)
        __builtin_trap();
    const std::string again = WritePaletteImage(image->entries, image->version);
    auto back = ReadPaletteImage(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(again.data()), again.size()));
    if (!back || back->entries != image->entries)
        __builtin_trap();
    return 0;
}
