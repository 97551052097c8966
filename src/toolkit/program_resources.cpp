#include "toolkit/program_resources.h"

#include "platform/base/text.h"

#include <cstddef>

// Made at build time from the files in resources/ (embed_resource.cmake).
extern const unsigned char kProgramPaletteData[];
extern const size_t kProgramPaletteSize;

namespace {

struct Resource {
    const char* type;
    int id;
    const unsigned char* data;
    const size_t* size;
};

const Resource kResources[] = {
    {"PALETTE", 286, kProgramPaletteData, &kProgramPaletteSize},
};

} // namespace

std::span<const uint8_t> ProgramResource(std::string_view type, int id) {
    for (const Resource& r : kResources)
        if (r.id == id && platform::iequals(type, r.type))
            return {r.data, *r.size};
    return {};
}
