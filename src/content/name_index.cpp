#include "content/name_index.h"

#include <chrono>

namespace {

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

const uint64_t kSeed =
    Mix(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) | 1);

} // namespace

uint64_t HashName(std::string_view name, uint64_t salt) {
    uint64_t h = kSeed ^ Mix(salt + 0x9e3779b97f4a7c15ULL);
    for (unsigned char c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c + ('a' - 'A'));
        h = (h ^ c) * 0x100000001b3ULL;
    }
    return Mix(h ^ name.size());
}

void CNameIndex::Reset(size_t expected) {
    size_t capacity = 8;
    while (capacity < expected * 2)
        capacity *= 2;
    slots_.assign(capacity, Slot{0, 0});
    mask_ = capacity - 1;
}
