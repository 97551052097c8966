#include "platform/media/frame_palette.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace platform {

ColorTable buildPalette(const VideoFrame& frame) {
    struct Bucket {
        uint64_t count = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Bucket> buckets(1 << 15);
    for (uint32_t px : frame.pixels) {
        uint32_t r = px >> 16 & 0xFF, g = px >> 8 & 0xFF, b = px & 0xFF;
        Bucket& k = buckets[(r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)];
        ++k.count;
        k.r += r;
        k.g += g;
        k.b += b;
    }
    std::vector<uint32_t> order(buckets.size());
    std::iota(order.begin(), order.end(), 0u);
    // Ties go to the lower bucket, so the table does not depend on the sort.
    std::partial_sort(order.begin(), order.begin() + 256, order.end(), [&](uint32_t a, uint32_t b) {
        return buckets[a].count != buckets[b].count ? buckets[a].count > buckets[b].count : a < b;
    });
    ColorTable p;
    p.fill(0xFF000000u);
    for (size_t i = 0; i < 256; ++i) {
        const Bucket& k = buckets[order[i]];
        if (k.count == 0)
            break;
        p[i] = 0xFF000000u | uint32_t(k.r / k.count) << 16 | uint32_t(k.g / k.count) << 8 |
               uint32_t(k.b / k.count);
    }
    return p;
}

} // namespace platform
