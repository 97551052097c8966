#include "platform/image/nrg_footer.h"

#include <cstring>
#include <vector>

namespace platform {
namespace {

// A chain longer than this is no footer of a CD: 99 tracks of the largest
// entries, with room for cue points, CD-Text and the rest.
constexpr uint64_t kMaxChain = 1 << 20;
const unsigned char kSync[12] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};

uint64_t be(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

bool fail(std::string* why, std::string text) {
    if (why)
        *why = std::move(text);
    return false;
}

struct Candidate {
    uint64_t offset, length;
};

// The track's sector layout, found from its bytes: an ISO 9660 volume
// descriptor at sector 16 of user data.
bool probe(const Candidate& c, uint64_t end, const ReadAt& read, NrgTrack& out) {
    for (uint32_t size : {2048u, 2352u, 2336u}) {
        uint32_t header = size == 2048 ? 0 : size == 2336 ? 8 : 16;
        if (size == 2352) {
            unsigned char raw[16];
            if (c.offset + 16 > end || !read(c.offset, raw, sizeof raw) ||
                std::memcmp(raw, kSync, sizeof kSync) != 0)
                continue; // audio, or no raw data track
            header = raw[15] == 2 ? 24 : 16;
        }
        uint64_t at = c.offset + 16 * uint64_t(size) + header;
        unsigned char vd[6];
        if (c.length < 17 * uint64_t(size) || at + sizeof vd > end || !read(at, vd, sizeof vd) ||
            std::memcmp(vd + 1, "CD001", 5) != 0)
            continue;
        out = {c.offset, c.length / size, size, header};
        return true;
    }
    return false;
}

} // namespace

bool hasNrgFooter(const unsigned char* tail12) {
    return std::memcmp(tail12, "NER5", 4) == 0 || std::memcmp(tail12 + 4, "NERO", 4) == 0;
}

std::optional<NrgTrack> readNrgFooter(uint64_t fileBytes, const ReadAt& read, std::string* why) {
    unsigned char tail[12];
    if (fileBytes < sizeof tail || !read(fileBytes - sizeof tail, tail, sizeof tail))
        return fail(why, "too short for a Nero image"), std::nullopt;
    bool v2 = std::memcmp(tail, "NER5", 4) == 0;
    if (!v2 && std::memcmp(tail + 4, "NERO", 4) != 0)
        return fail(why, "no Nero footer at its end"), std::nullopt;
    uint64_t chainEnd = fileBytes - (v2 ? 12 : 8);
    uint64_t chain = v2 ? be(tail + 4, 8) : be(tail + 8, 4);
    if (chain >= chainEnd || chainEnd - chain > kMaxChain)
        return fail(why, "its Nero footer points to byte " + std::to_string(chain) +
                             ", outside the image (" + std::to_string(fileBytes) + " bytes)"),
               std::nullopt;
    std::vector<unsigned char> bytes(size_t(chainEnd - chain));
    if (!read(chain, bytes.data(), bytes.size()))
        return fail(why, "its Nero footer cannot be read"), std::nullopt;

    std::vector<Candidate> tracks;
    bool ended = false;
    for (size_t at = 0; at + 8 <= bytes.size() && !ended;) {
        std::string id(reinterpret_cast<const char*>(&bytes[at]), 4);
        for (char& c : id) // shown in messages
            if (c < 0x20 || c > 0x7E)
                c = '?';
        uint64_t size = be(&bytes[at + 4], 4);
        const unsigned char* data = &bytes[at + 8];
        if (size > bytes.size() - at - 8)
            return fail(why, "its Nero chunk " + id + " runs past the end of the footer"),
                   std::nullopt;
        if (id == "END!") {
            ended = true;
        } else if (id == "DAOX" || id == "DAOI") {
            // A 22-byte head (its size again, the catalogue number, the TOC
            // type, first and last track), then one entry a track: ISRC,
            // sector size, mode, two unknown bytes, index 0, index 1, end.
            int width = id == "DAOX" ? 8 : 4;
            size_t entry = 18 + 3 * size_t(width);
            if (size < 22 || (size - 22) % entry != 0)
                return fail(why, "its Nero chunk " + id + " has a length that fits no track list"),
                       std::nullopt;
            for (size_t t = 22; t < size; t += entry) {
                uint64_t index1 = be(data + t + 18 + width, width);
                uint64_t end = be(data + t + 18 + 2 * width, width);
                if (end < index1)
                    return fail(why, "its Nero chunk " + id +
                                         " has a track that ends before it "
                                         "starts"),
                           std::nullopt;
                tracks.push_back({index1, end - index1});
            }
        } else if (id == "ETN2" || id == "ETNF") {
            // One entry a track: offset, length, mode, first sector and
            // four (ETNF) or eight (ETN2) bytes more.
            int width = id == "ETN2" ? 8 : 4;
            size_t entry = id == "ETN2" ? 32 : 20;
            if (size % entry != 0)
                return fail(why, "its Nero chunk " + id + " has a length that fits no track list"),
                       std::nullopt;
            for (size_t t = 0; t < size; t += entry)
                tracks.push_back({be(data + t, width), be(data + t + width, width)});
        }
        at += 8 + size_t(size);
    }
    if (!ended)
        return fail(why, "its Nero footer has no end (END! chunk)"), std::nullopt;
    if (tracks.empty())
        return fail(why, "its Nero footer lists no track"), std::nullopt;
    for (const Candidate& c : tracks) {
        // Track data lies before the footer's chain.
        if (c.offset > chain || c.length > chain - c.offset)
            return fail(why, "its Nero footer puts a track (" + std::to_string(c.length) +
                                 " bytes at byte " + std::to_string(c.offset) +
                                 ") past the end of the image's data"),
                   std::nullopt;
        NrgTrack track;
        if (probe(c, chain, read, track))
            return track;
    }
    return fail(why, "no track of the Nero image holds an ISO 9660 volume"), std::nullopt;
}

} // namespace platform
