// The RIFF chunk reader walking arbitrary data, depth first.

#include "platform/base/riff.h"

#include <cstdint>
#include <string>

namespace {

void walk(platform::RiffReader& r, const platform::RiffChunk* parent, int depth) {
    while (auto c = r.descend(parent)) {
        if ((c->id == platform::kRiffId || c->id == platform::kListId) && depth < 8) {
            walk(r, &*c, depth + 1);
        } else {
            char buf[16];
            r.read(buf, sizeof buf);
            (void)r.readU16();
            (void)r.readU32();
        }
        if (!r.ascend(*c))
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::RiffReader r(std::string(reinterpret_cast<const char*>(data), size));
    walk(r, nullptr, 0);
    if (r.tell() > r.size())
        __builtin_trap();
    return 0;
}
