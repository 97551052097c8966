#pragma once
// A hash index from names to small numbers, matched without regard to ASCII
// case. Keyed files can be large and hostile, so this is one flat table per
// file (not a node per name) with a per-process seed that keeps crafted
// collisions from turning a load quadratic.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Case-insensitive hash of a name; `salt` separates name spaces (for example
// the keys of different sections).
uint64_t HashName(std::string_view name, uint64_t salt = 0);

class CNameIndex {
public:
    // Empties the index and sizes it for `expected` entries.
    void Reset(size_t expected);
    void Clear() { slots_.clear(); }

    // Adds `value`, or replaces the entry for which sameName(old) is true:
    // the last one put wins.
    template <class SameName> void Put(uint64_t hash, uint32_t value, SameName sameName) {
        if (slots_.empty())
            return;
        uint32_t tag = Tag(hash);
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.valuePlusOne == 0) {
                s = {tag, value + 1};
                return;
            }
            if (s.tag == tag && sameName(s.valuePlusOne - 1)) {
                s.valuePlusOne = value + 1;
                return;
            }
        }
    }

    template <class Matches> std::optional<uint32_t> Find(uint64_t hash, Matches matches) const {
        if (slots_.empty())
            return std::nullopt;
        uint32_t tag = Tag(hash);
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.valuePlusOne == 0)
                return std::nullopt;
            if (s.tag == tag && matches(s.valuePlusOne - 1))
                return s.valuePlusOne - 1;
        }
    }

private:
    struct Slot {
        uint32_t tag;
        uint32_t valuePlusOne; // 0: empty
    };
    static uint32_t Tag(uint64_t hash) { return uint32_t(hash >> 32); }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};
