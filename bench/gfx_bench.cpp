// The drawing paths every screen takes: a full-screen 8-bit picture drawn
// 1:1, a transparent draw through a mask, and a wrapped Greek paragraph.

#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/text_layout.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

using namespace platform;

Dib screenPicture() {
    std::vector<RgbQuad> table(256);
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
    auto dib = Dib::create(640, 480, 8, table);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            dib->setValue(x, y, uint32_t((x * 3 + y * 5) & 0xFF));
    return *dib;
}

void dib8OneToOne(benchmark::State& state) {
    Dib dib = screenPicture();
    Surface screen(640, 480);
    DeviceContext dc(screen);
    const Rect all{0, 0, 640, 480};
    for (auto _ : state) {
        dc.drawDib(dib, all, all);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(dib8OneToOne)->Unit(benchmark::kMicrosecond);

// The yardstick for the one above: copying the finished 32-bit screen.
void memcpy32(benchmark::State& state) {
    Surface from(640, 480), to(640, 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), 640 * 480 * sizeof(Pixel));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(memcpy32)->Unit(benchmark::kMicrosecond);

// Transparent drawing as the title does it: XOR picture, AND mask, XOR picture.
void transparentXorAndXor(benchmark::State& state) {
    Surface picture(640, 480), mask(640, 480, Surface::Format::Monochrome), screen(640, 480);
    DeviceContext pic(picture), mk(mask), scr(screen);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            picture.setPixel(x, y, ((x / 40 + y / 40) & 1) ? 0xFF00FF : Pixel(x * 977 + y));
    pic.setBkColor(rgb(255, 0, 255));
    mk.bitBlt({0, 0, 640, 480}, pic, {0, 0}, kSrcCopy);
    scr.setTextColor(rgb(0, 0, 0));
    scr.setBkColor(rgb(255, 255, 255));
    const Rect all{0, 0, 640, 480};
    for (auto _ : state) {
        scr.bitBlt(all, pic, {0, 0}, kSrcInvert);
        scr.bitBlt(all, mk, {0, 0}, kSrcAnd);
        scr.bitBlt(all, pic, {0, 0}, kSrcInvert);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(transparentXorAndXor)->Unit(benchmark::kMicrosecond);

std::string greekParagraph() {
    const char* words[] = {"Οι",   "θρησκείες", "του",  "κόσμου",   "διδάσκουν",
                           "την",  "αγάπη",     "και",  "τη",       "συμπόνια",
                           "προς", "όλους",     "τους", "ανθρώπους"};
    std::string text;
    for (int i = 0; i < 200; ++i) {
        if (i)
            text += ' ';
        text += words[i % 14];
    }
    return text;
}

void greekParagraphWrapped(benchmark::State& state) {
    Surface screen(640, 480);
    DeviceContext dc(screen);
    dc.selectFont(Font::create({.face = "Arial", .height = -13, .charset = 161}));
    dc.setBkMode(BackgroundMode::Transparent);
    const std::string text = greekParagraph();
    for (auto _ : state) {
        Rect r{10, 10, 410, 470};
        benchmark::DoNotOptimize(dc.drawText(text, r, kTextWordBreak));
    }
}
BENCHMARK(greekParagraphWrapped)->Unit(benchmark::kMicrosecond);

void greekParagraphLayoutOnly(benchmark::State& state) {
    FontPtr font = Font::create({.face = "Arial", .height = -13, .charset = 161});
    const std::string text = greekParagraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutText(*font, text, {10, 10, 410, 470}, kTextWordBreak));
}
BENCHMARK(greekParagraphLayoutOnly)->Unit(benchmark::kMicrosecond);

} // namespace
