// Raster transfers: pattern fills, copies between contexts, stretching and
// DIB drawing. Each call reduces to one loop over the clipped destination,
// row by row: fetch the source pixels (already in the destination's format),
// then combine source, pattern and destination with the operation's table.

#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

// Source pixels for `n` destination pixels from surface column `x` of
// destination surface row `y`: written to `scratch`, or, when the source
// holds them as they are, a pointer straight into the source.
using Fetch = std::function<const Pixel*(int y, int x, int n, Pixel* scratch)>;

class DcDrawing {
public:
    static bool run(DeviceContext& dc, const Rect& area, RasterOp rop, const Fetch* fetch) {
        const uint8_t table = ropTable(rop);
        const bool usesP = ropUsesPattern(rop);
        const bool usesS = ropUsesSource(rop) && fetch;
        const Brush& brush = dc.brush_;
        if (usesP && brush.kind == Brush::Kind::Null)
            return true;
        Pixel solid = 0;
        const bool pattern = usesP && brush.kind == Brush::Kind::Pattern;
        if (usesP && !pattern) {
            solid = dc.resolve(brush.color);
            if (dc.isMonochrome())
                solid = dc.monoOf(solid);
        }
        Surface& s = *dc.surface_;
        std::vector<Pixel> buf;
        for (const Rect& c : dc.clipRects()) {
            Rect a = area.intersect(c);
            if (a.isEmpty())
                continue;
            const int n = a.width();
            buf.resize(size_t(n));
            const int phase = (a.left - dc.origin_.x) & 7;
            for (int y = a.top; y < a.bottom; ++y) {
                Pixel* d = s.row(y) + a.left;
                if (table == 0xCC && usesS) {
                    const Pixel* from = (*fetch)(y, a.left, n, d);
                    if (from != d)
                        std::copy_n(from, n, d);
                    continue;
                }
                const Pixel* from = usesS ? (*fetch)(y, a.left, n, buf.data()) : nullptr;
                Pixel pat[8];
                if (pattern)
                    dc.patternRow(y, pat);
                ropRow(table, d, from, n, solid, pattern ? pat : nullptr, phase);
            }
        }
        return true;
    }

    // Maps source pixels into the destination's format after fetching.
    static Fetch convert(const DeviceContext& dst, const DeviceContext* srcDc, bool srcMono,
                         Fetch raw) {
        if (srcMono && !dst.isMonochrome()) {
            Pixel fg = dst.resolve(dst.textColor_), bg = dst.resolve(dst.bkColor_);
            return [=](int y, int x, int n, Pixel* out) {
                const Pixel* in = raw(y, x, n, out);
                for (int i = 0; i < n; ++i)
                    out[i] = in[i] == kWhitePixel ? bg : fg;
                return out;
            };
        }
        if (!srcMono && dst.isMonochrome()) {
            if (srcDc) {
                Pixel key = srcDc->resolve(srcDc->bkColor_);
                return [=](int y, int x, int n, Pixel* out) {
                    const Pixel* in = raw(y, x, n, out);
                    for (int i = 0; i < n; ++i)
                        out[i] = in[i] == key ? kWhitePixel : kBlackPixel;
                    return out;
                };
            }
            return [&dst, raw](int y, int x, int n, Pixel* out) {
                const Pixel* in = raw(y, x, n, out);
                for (int i = 0; i < n; ++i)
                    out[i] = dst.monoOf(in[i]);
                return out;
            };
        }
        return raw;
    }

    // Nearest-pixel map of destination offsets 0..dn-1 onto source offsets
    // from s0 over sn, sampling pixel centres.
    static std::vector<int> scaleMap(int dn, int s0, int sn) {
        std::vector<int> m(size_t(std::max(dn, 0)));
        for (int i = 0; i < dn; ++i)
            m[size_t(i)] = s0 + int(((2 * int64_t(i) + 1) * sn) / (2 * int64_t(dn)));
        return m;
    }

    // The destination range [lo, hi) whose mapped source lies in [smin, smax).
    static std::pair<int, int> validRange(const std::vector<int>& m, int d0, int smin, int smax) {
        int lo = 0, hi = int(m.size());
        while (lo < hi && (m[size_t(lo)] < smin || m[size_t(lo)] >= smax))
            ++lo;
        while (hi > lo && (m[size_t(hi - 1)] < smin || m[size_t(hi - 1)] >= smax))
            --hi;
        return {d0 + lo, d0 + hi};
    }
};

bool DeviceContext::patBlt(const Rect& r, RasterOp rop) {
    return DcDrawing::run(*this, r.normalized().offset(origin_), rop, nullptr);
}

bool DeviceContext::bitBlt(const Rect& dst, const DeviceContext& src, Point srcPos, RasterOp rop) {
    if (dst.width() < 0 || dst.height() < 0)
        return false;
    Rect area = dst.offset(origin_);
    if (!ropUsesSource(rop))
        return DcDrawing::run(*this, area, rop, nullptr);
    const Point s0 = srcPos + src.origin_;
    const Point shift = s0 - area.topLeft(); // destination surface -> source surface
    area = area.intersect(src.surface_->bounds().offset(-shift.x, -shift.y));
    if (area.isEmpty())
        return true;

    const Surface* from = src.surface_;
    Surface copy;
    if (from == surface_) { // overlapping copies read the pixels as they were
        copy = *from;
        from = &copy;
    }
    Fetch raw = [from, shift](int y, int x, int, Pixel*) {
        return from->row(y + shift.y) + x + shift.x;
    };
    Fetch f = DcDrawing::convert(*this, &src, from->isMonochrome(), raw);
    return DcDrawing::run(*this, area, rop, &f);
}

bool DeviceContext::stretchBlt(const Rect& dst, const DeviceContext& src, const Rect& srcRect,
                               RasterOp rop) {
    if (dst.size() == srcRect.size())
        return bitBlt(dst, src, srcRect.topLeft(), rop);
    if (dst.width() <= 0 || dst.height() <= 0 || srcRect.width() <= 0 || srcRect.height() <= 0)
        return false;
    Rect area = dst.offset(origin_);
    if (!ropUsesSource(rop))
        return DcDrawing::run(*this, area, rop, nullptr);
    const Rect sDev = srcRect.offset(src.origin_);
    auto cols = DcDrawing::scaleMap(area.width(), sDev.left, sDev.width());
    auto rows = DcDrawing::scaleMap(area.height(), sDev.top, sDev.height());
    const Rect sb = src.surface_->bounds();
    auto [x0, x1] = DcDrawing::validRange(cols, area.left, sb.left, sb.right);
    auto [y0, y1] = DcDrawing::validRange(rows, area.top, sb.top, sb.bottom);
    Rect inner{x0, y0, x1, y1};
    if (inner.isEmpty())
        return true;

    const Surface* from = src.surface_;
    Surface copy;
    if (from == surface_) {
        copy = *from;
        from = &copy;
    }
    const int left = area.left, top = area.top;
    Fetch raw = [from, cols = std::move(cols), rows = std::move(rows), left,
                 top](int y, int x, int n, Pixel* out) {
        const Pixel* r = from->row(rows[size_t(y - top)]);
        const int* c = cols.data() + (x - left);
        for (int i = 0; i < n; ++i)
            out[i] = r[c[i]];
        return out;
    };
    Fetch f = DcDrawing::convert(*this, &src, from->isMonochrome(), std::move(raw));
    return DcDrawing::run(*this, inner, rop, &f);
}

bool DeviceContext::drawDib(const Dib& dib, const Rect& dst, const Rect& src, RasterOp rop) {
    if (!dib.isValid())
        return false;
    if (dst.width() <= 0 || dst.height() <= 0 || src.width() <= 0 || src.height() <= 0)
        return false;
    Rect area = dst.offset(origin_);
    if (!ropUsesSource(rop))
        return DcDrawing::run(*this, area, rop, nullptr);
    const Rect bounds{0, 0, dib.width(), dib.height()};
    Fetch raw;
    if (dst.size() == src.size()) {
        const Point shift = src.topLeft() - area.topLeft();
        area = area.intersect(bounds.offset(-shift.x, -shift.y));
        if (area.isEmpty())
            return true;
        raw = [&dib, shift](int y, int x, int n, Pixel* out) {
            dib.convertRow(y + shift.y, x + shift.x, n, out);
            return out;
        };
    } else {
        auto cols = DcDrawing::scaleMap(area.width(), src.left, src.width());
        auto rows = DcDrawing::scaleMap(area.height(), src.top, src.height());
        auto [x0, x1] = DcDrawing::validRange(cols, area.left, 0, dib.width());
        auto [y0, y1] = DcDrawing::validRange(rows, area.top, 0, dib.height());
        Rect inner{x0, y0, x1, y1};
        if (inner.isEmpty())
            return true;
        // One converted DIB row, reused while consecutive rows map onto it.
        struct RowCache {
            std::vector<Pixel> pixels;
            int y = -1;
        };
        auto cache = std::make_shared<RowCache>();
        cache->pixels.resize(size_t(dib.width()));
        const int left = area.left, top = area.top;
        raw = [&dib, cache, cols = std::move(cols), rows = std::move(rows), left,
               top](int y, int x, int n, Pixel* out) {
            int sy = rows[size_t(y - top)];
            if (cache->y != sy) {
                dib.convertRow(sy, 0, dib.width(), cache->pixels.data());
                cache->y = sy;
            }
            const int* c = cols.data() + (x - left);
            for (int i = 0; i < n; ++i)
                out[i] = cache->pixels[size_t(c[i])];
            return out;
        };
        area = inner;
    }
    Fetch f = DcDrawing::convert(*this, nullptr, false, std::move(raw));
    return DcDrawing::run(*this, area, rop, &f);
}

} // namespace platform
