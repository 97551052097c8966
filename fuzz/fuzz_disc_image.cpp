// Disc images of arbitrary bytes. The first byte chooses the kind: 0 an .iso,
// 1 an .nrg, 2 a CUE sheet (text up to the first NUL, with @BIN@ standing for
// the name of the file that holds the rest). Whatever the bytes, opening,
// walking and reading every file ends, reads no more than was asked, and a
// refusal says why and names the image.

#include "fuzz_temp.h"
#include "platform/image/cue_sheet.h"
#include "platform/image/disc_image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string path;
    std::string bin;
    switch (data[0] % 3) {
    case 0:
        path = fuzzsupport::tempPath("fuzz_disc_image", ".iso");
        fuzzsupport::writeFile(path, input);
        break;
    case 1:
        path = fuzzsupport::tempPath("fuzz_disc_image", ".nrg");
        fuzzsupport::writeFile(path, input);
        break;
    default: {
        path = fuzzsupport::tempPath("fuzz_disc_image", ".cue");
        bin = fuzzsupport::tempPath("fuzz_disc_image", ".bin");
        size_t nul = input.find('\0');
        std::string sheet(input.substr(0, nul));
        std::string name = bin.substr(bin.rfind('/') + 1);
        for (size_t at; (at = sheet.find("@BIN@")) != std::string::npos;)
            sheet.replace(at, 5, name);
        fuzzsupport::writeFile(path, sheet);
        fuzzsupport::writeFile(bin, nul == std::string_view::npos ? std::string_view()
                                                                  : input.substr(nul + 1));
        std::string error;
        if (!platform::checkCueSheet(path, sheet, &error))
            check(!error.empty());
        break;
    }
    }

    std::string error;
    auto image = platform::DiscImage::open(path, &error);
    if (!image) {
        check(error.rfind(path + ": ", 0) == 0);
    } else {
        std::vector<platform::ImageEntry> files;
        image->walk(
            [&](const std::string&, const platform::ImageEntry& e) {
                if (!e.isDirectory && files.size() < 64)
                    files.push_back(e);
                return true;
            },
            &error);
        image->list("/", &error);
        char buffer[3000];
        for (const auto& f : files) {
            for (uint64_t offset : {uint64_t(0), f.size > 100 ? f.size - 100 : 0}) {
                auto n = image->read(f, offset, buffer, sizeof buffer, &error);
                check(!n || *n <= sizeof buffer);
                check(!n ||
                      *n == std::min<uint64_t>(sizeof buffer, f.size - std::min(offset, f.size)));
            }
        }
    }
    std::remove(path.c_str());
    if (!bin.empty())
        std::remove(bin.c_str());
    return 0;
}
