#include "toolkit/palette_image.h"

#include "platform/base/riff.h"

#include <string_view>
#include <unordered_set>

namespace {

bool refuse(std::string* error, const char* why) {
    if (error)
        *error = why;
    return false;
}

constexpr size_t kEntriesAt = 24;

} // namespace

std::optional<PaletteImage> ReadPaletteImage(std::span<const uint8_t> image, std::string* error) {
    platform::RiffReader r(std::string(reinterpret_cast<const char*>(image.data()), image.size()));
    auto head = r.view(0, kEntriesAt);
    if (!head) {
        refuse(error, "too short for a palette image");
        return std::nullopt;
    }
    if (head->substr(0, 4) != "RIFF" || head->substr(8, 8) != "PAL data") {
        refuse(error, "not a RIFF palette (no \"RIFF\" and \"PAL data\")");
        return std::nullopt;
    }
    r.seek(16);
    const uint32_t dataSize = *r.readU32();
    PaletteImage out;
    out.version = *r.readU16();
    const uint16_t count = *r.readU16();
    const uint64_t need = 4 + uint64_t(count) * 4;
    if (need > dataSize) {
        refuse(error, "entry count larger than the data chunk");
        return std::nullopt;
    }
    auto bytes = r.view(kEntriesAt, size_t(count) * 4);
    if (!bytes) {
        refuse(error, "entries cut short");
        return std::nullopt;
    }
    out.entries.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const auto* q = reinterpret_cast<const uint8_t*>(bytes->data() + i * 4);
        out.entries[i] = {q[0], q[1], q[2], q[3]};
    }
    return out;
}

std::string WritePaletteImage(const std::vector<platform::PaletteEntry>& entries,
                              uint16_t version) {
    if (entries.size() > 0xFFFF)
        return {};
    platform::RiffWriter w;
    size_t riff = w.beginChunk(platform::kRiffId, platform::fourcc("PAL "));
    size_t data = w.beginChunk(platform::fourcc("data"));
    w.writeU16(version);
    w.writeU16(uint16_t(entries.size()));
    for (const auto& e : entries) {
        const uint8_t q[4] = {e.red, e.green, e.blue, e.flags};
        w.write(q, 4);
    }
    w.endChunk(data);
    w.endChunk(riff);
    return w.data();
}

int CountDistinctColours(const std::vector<platform::PaletteEntry>& entries) {
    std::unordered_set<uint32_t> seen;
    for (const auto& e : entries)
        seen.insert(uint32_t(e.red) << 16 | uint32_t(e.green) << 8 | e.blue);
    return int(seen.size());
}
