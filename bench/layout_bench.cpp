// What a screen does with its layout: loading the file, and drawing a button
// image transparently, with a mask made for each draw (as screens set their
// transparent colour) and with a cached one (as the slider does).

#include "toolkit/cui_layout.h"
#include "toolkit/cui_writer.h"

#include <benchmark/benchmark.h>

namespace {

// A 1280 x 480 sprite sheet: backdrop and button images, magenta around them.
std::string spriteSheetLayout(int items) {
    std::vector<platform::RgbQuad> table(256);
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
    table[240] = {255, 0, 255, 0};
    auto dib = platform::Dib::create(1280, 480, 8, table);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 1280; ++x)
            dib->setValue(x, y, (x > 640 && (x + y) % 5 == 0) ? 240u : uint32_t((x + y) & 0x7F));
    CuiFileContents c{std::move(*dib), {}, {}};
    for (int i = 0; i < items; ++i)
        c.rects.emplace_back("BUTTON" + std::to_string(i),
                             platform::Rect{640 + (i % 10) * 60, (i / 10) * 30 % 450,
                                            700 + (i % 10) * 60, (i / 10) * 30 % 450 + 30});
    return *WriteCuiFile(c);
}

void loadLayout(benchmark::State& state) {
    const std::string bytes = spriteSheetLayout(200);
    for (auto _ : state) {
        CCUILayout layout;
        benchmark::DoNotOptimize(layout.LoadData(bytes));
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(loadLayout)->Unit(benchmark::kMicrosecond);

void transparentButton(benchmark::State& state) {
    CCUILayout layout;
    layout.LoadData(spriteSheetLayout(200));
    layout.SetTransparentColour(platform::rgb(255, 0, 255),
                                state.range(0) ? CCUILayout::kMakeMask : 0);
    platform::Surface screen(640, 480);
    platform::DeviceContext dc(screen);
    for (auto _ : state)
        layout.DrawNamed(dc, {100, 100, 160, 130}, "BUTTON57", nullptr, CCUILayout::kTransparent);
}
BENCHMARK(transparentButton)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
