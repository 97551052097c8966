#include "art.h"

#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"
#include "toolkit/palette_image.h"
#include "toolkit/program_resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace mkdisc {

using namespace platform;

Pixel Mix(Pixel a, Pixel b, int t) {
    auto ch = [&](int sh) {
        int x = int((a >> sh) & 255), y = int((b >> sh) & 255);
        return Pixel(std::clamp(x + (y - x) * t / 256, 0, 255)) << sh;
    };
    return ch(16) | ch(8) | ch(0);
}

Pixel Shade(Pixel p, int percent) {
    if (percent <= 100)
        return Mix(0, p, percent * 256 / 100);
    return Mix(p, 0xFFFFFF, (percent - 100) * 256 / 100);
}

void FillRect(Surface& s, const Rect& r, Pixel p) {
    s.fill(r, p);
}

void Gradient(Surface& s, const Rect& r, Pixel top, Pixel bottom, int steps) {
    int h = r.height();
    if (h <= 0)
        return;
    steps = std::max(1, std::min(steps, h));
    for (int i = 0; i < steps; ++i) {
        int y0 = r.top + h * i / steps, y1 = r.top + h * (i + 1) / steps;
        s.fill({r.left, y0, r.right, y1}, Mix(top, bottom, steps == 1 ? 0 : 256 * i / (steps - 1)));
    }
}

void FillEllipse(Surface& s, const Rect& b, Pixel p) {
    double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    double rx = b.width() / 2.0, ry = b.height() / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = b.top; y < b.bottom; ++y) {
        double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1)
            continue;
        double half = rx * std::sqrt(1 - dy * dy);
        s.fill({int(cx - half + 0.5), y, int(cx + half + 0.5), y + 1}, p);
    }
}

void FillCircle(Surface& s, int cx, int cy, int r, Pixel p) {
    FillEllipse(s, {cx - r, cy - r, cx + r, cy + r}, p);
}

void FillTriangle(Surface& s, int x0, int y0, int x1, int y1, int x2, int y2, Pixel p) {
    int top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
    const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    for (int y = top; y <= bottom; ++y) {
        double yc = y + 0.5, lo = 1e9, hi = -1e9;
        for (int e = 0; e < 3; ++e) {
            int a = e, b = (e + 1) % 3;
            if ((ys[a] <= yc && ys[b] > yc) || (ys[b] <= yc && ys[a] > yc)) {
                double x = xs[a] + (yc - ys[a]) * (xs[b] - xs[a]) / double(ys[b] - ys[a]);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        if (hi > lo)
            s.fill({int(lo + 0.5), y, int(hi + 0.5), y + 1}, p);
    }
}

void Frame(Surface& s, const Rect& r, Pixel p, int w) {
    s.fill({r.left, r.top, r.right, r.top + w}, p);
    s.fill({r.left, r.bottom - w, r.right, r.bottom}, p);
    s.fill({r.left, r.top, r.left + w, r.bottom}, p);
    s.fill({r.right - w, r.top, r.right, r.bottom}, p);
}

void Bevel(Surface& s, const Rect& r, Pixel light, Pixel dark, int w, bool sunken) {
    if (sunken)
        std::swap(light, dark);
    for (int i = 0; i < w; ++i) {
        Rect q = r.inflate(-i, -i);
        s.fill({q.left, q.top, q.right, q.top + 1}, light);
        s.fill({q.left, q.top, q.left + 1, q.bottom}, light);
        s.fill({q.left, q.bottom - 1, q.right, q.bottom}, dark);
        s.fill({q.right - 1, q.top, q.right, q.bottom}, dark);
    }
}

namespace {

FontPtr FontFor(int size, bool bold) {
    static std::map<std::pair<int, bool>, FontPtr> cache;
    auto& f = cache[{size, bold}];
    if (!f) {
        FontDescription d;
        d.face = "Arial";
        d.height = -size;
        d.weight = bold ? 700 : 400;
        d.charset = 161;
        d.antialias = false; // crisp pixels: the text stays within the palette
        f = Font::create(d);
    }
    return f;
}

} // namespace

void Text(Surface& s, const Rect& r, std::string_view utf8, const TextStyle& st) {
    DeviceContext dc(s);
    auto font = FontFor(st.size, st.bold);
    if (!font)
        return;
    dc.selectFont(font);
    dc.setBkMode(BackgroundMode::Transparent);
    if (st.hasShadow) {
        Rect sr = r.offset(1, 1);
        dc.setTextColor(colorOf(st.shadow));
        dc.drawText(utf8, sr, st.flags);
    }
    Rect rr = r;
    dc.setTextColor(colorOf(st.colour));
    dc.drawText(utf8, rr, st.flags);
}

namespace {

struct Quantizer {
    std::vector<PaletteEntry> entries;
    std::vector<int16_t> lut = std::vector<int16_t>(32 * 32 * 32, -1);
    std::map<Pixel, uint8_t> exact;

    Quantizer() {
        auto image = ReadPaletteImage(ProgramResource("PALETTE", 286));
        if (image)
            entries = image->entries;
        entries.resize(256);
        for (int i = 240; i >= 0; --i) // the first of equal entries wins
            exact[makePixel(entries[i].red, entries[i].green, entries[i].blue)] = uint8_t(i);
    }
    Pixel lastPixel = 0xFFFFFFFF;
    uint8_t lastIndex = 0;
    uint8_t index(Pixel p) {
        if (p == lastPixel) // pictures are mostly runs of one colour
            return lastIndex;
        lastPixel = p;
        lastIndex = lookup(p);
        return lastIndex;
    }
    uint8_t lookup(Pixel p) {
        if (auto it = exact.find(p); it != exact.end())
            return it->second;
        int key = (pixelRed(p) >> 3) << 10 | (pixelGreen(p) >> 3) << 5 | (pixelBlue(p) >> 3);
        if (lut[key] < 0) {
            int r = pixelRed(p) | 4, g = pixelGreen(p) | 4, b = pixelBlue(p) | 4;
            int best = 0, bestD = 1 << 30;
            for (int i = 0; i < 240; ++i) { // magenta (240) only when asked for exactly
                int dr = entries[i].red - r, dg = entries[i].green - g, db = entries[i].blue - b;
                int d = dr * dr + dg * dg + db * db;
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            lut[key] = int16_t(best);
        }
        return uint8_t(lut[key]);
    }
};

Quantizer& TheQuantizer() {
    static Quantizer q;
    return q;
}

void Put16(std::string& o, uint32_t v) {
    o += char(v & 255);
    o += char(v >> 8 & 255);
}
void Put32(std::string& o, uint32_t v) {
    Put16(o, v & 0xFFFF);
    Put16(o, v >> 16);
}

std::string Rle8(const Dib& dib) {
    std::string o;
    for (int y = dib.height() - 1; y >= 0; --y) { // bottom-up
        const uint8_t* row = dib.row(y);
        int x = 0, w = dib.width();
        while (x < w) {
            int run = 1;
            while (x + run < w && run < 255 && row[x + run] == row[x])
                ++run;
            if (run >= 3 || x + run == w) {
                o += char(run);
                o += char(row[x]);
                x += run;
                continue;
            }
            // literal stretch until the next run of 3 or more
            int start = x, n = 0;
            while (x < w && n < 255) {
                if (x + 2 < w && row[x] == row[x + 1] && row[x] == row[x + 2])
                    break;
                ++x;
                ++n;
            }
            if (n < 3) { // absolute mode needs at least 3 bytes
                for (int i = 0; i < n; ++i) {
                    o += char(1);
                    o += char(row[start + i]);
                }
                continue;
            }
            o += char(0);
            o += char(n);
            o.append(reinterpret_cast<const char*>(row + start), size_t(n));
            if (n & 1)
                o += char(0);
        }
        o += char(0);
        o += char(y == 0 ? 1 : 0); // end of line, or of the bitmap
    }
    return o;
}

} // namespace

Dib ToPaletted(const Surface& s, bool dither) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Quantizer& q = TheQuantizer();
    std::vector<RgbQuad> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = {q.entries[i].blue, q.entries[i].green, q.entries[i].red, 0};
    auto dib = Dib::create(s.width(), s.height(), 8, colours);
    for (int y = 0; y < s.height(); ++y) {
        const Pixel* in = s.row(y);
        uint8_t* out = dib->row(y);
        for (int x = 0; x < s.width(); ++x) {
            Pixel p = in[x] & 0xFFFFFF;
            if (dither && p != 0xFF00FF) {
                int d = (bayer[y & 3][x & 3] * 2 - 15) * 51 / 32;
                auto ch = [&](int v) { return uint8_t(std::clamp(v + d, 0, 255)); };
                p = makePixel(ch(pixelRed(p)), ch(pixelGreen(p)), ch(pixelBlue(p)));
            }
            out[x] = q.index(p);
        }
    }
    return std::move(*dib);
}

std::string BmpFile(const Dib& dib, bool rle) {
    if (!rle)
        return dib.toBmpFile();
    std::string bits = Rle8(dib);
    std::string o = "BM";
    uint32_t offBits = 14 + 40 + 256 * 4;
    Put32(o, uint32_t(offBits + bits.size()));
    Put32(o, 0);
    Put32(o, offBits);
    Put32(o, 40);
    Put32(o, uint32_t(dib.width()));
    Put32(o, uint32_t(dib.height()));
    Put16(o, 1);
    Put16(o, 8);
    Put32(o, kBiRle8);
    Put32(o, uint32_t(bits.size()));
    Put32(o, 2835);
    Put32(o, 2835);
    Put32(o, 256);
    Put32(o, 0);
    for (const auto& c : dib.colors()) {
        o += char(c.blue);
        o += char(c.green);
        o += char(c.red);
        o += char(0);
    }
    return o + bits;
}

} // namespace mkdisc

namespace mkdisc {
int FitTextSize(std::string_view utf8, int width, int maxSize, bool bold) {
    for (int size = maxSize; size > 8; --size) {
        auto font = FontFor(size, bold);
        if (font && font->textWidth(utf8) <= width)
            return size;
    }
    return 8;
}
} // namespace mkdisc
