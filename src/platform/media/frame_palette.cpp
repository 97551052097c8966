#include "platform/media/frame_palette.h"

#include <algorithm>
#include <vector>

namespace platform {

ColorTable buildPalette(const VideoFrame& frame) {
    struct Bucket {
        uint64_t count = 0, r = 0, g = 0, b = 0;
    };
    // One table for every call (the program has one thread), emptied again
    // below where it was used: a fresh megabyte a video opened cost more, in
    // page faults, than counting the frame.
    static std::vector<Bucket> buckets(1 << 15);
    // Video frames hold long runs of one colour: each run is added at once.
    auto add = [&](uint32_t px, uint64_t n) {
        uint32_t r = px >> 16 & 0xFF, g = px >> 8 & 0xFF, b = px & 0xFF;
        Bucket& k = buckets[(r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)];
        k.count += n;
        k.r += r * n;
        k.g += g * n;
        k.b += b * n;
    };
    const Pixel* pixels = frame.picture.data();
    const size_t count = size_t(frame.width()) * size_t(frame.height());
    for (size_t i = 0; i < count;) {
        size_t j = i + 1;
        while (j < count && pixels[j] == pixels[i])
            ++j;
        add(pixels[i], j - i);
        i = j;
    }
    // Only the colours present are ranked.
    std::vector<uint32_t> order;
    for (uint32_t i = 0; i < buckets.size(); ++i)
        if (buckets[i].count)
            order.push_back(i);
    const size_t kept = std::min<size_t>(256, order.size());
    // Ties go to the lower bucket, so the table does not depend on the sort.
    std::partial_sort(
        order.begin(), order.begin() + ptrdiff_t(kept), order.end(), [&](uint32_t a, uint32_t b) {
            return buckets[a].count != buckets[b].count ? buckets[a].count > buckets[b].count
                                                        : a < b;
        });
    ColorTable p;
    p.fill(0xFF000000u);
    for (size_t i = 0; i < kept; ++i) {
        const Bucket& k = buckets[order[i]];
        p[i] = 0xFF000000u | uint32_t(k.r / k.count) << 16 | uint32_t(k.g / k.count) << 8 |
               uint32_t(k.b / k.count);
    }
    for (uint32_t i : order)
        buckets[i] = Bucket{};
    return p;
}

} // namespace platform
