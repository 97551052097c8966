// What a screen does with its layout: loading the file, and drawing a button
// image transparently, with a mask made for each draw (as screens set their
// transparent colour) and with a cached one (as the slider does). And a
// screen's start: the layout file loaded and its backdrop drawn onto the
// 32-bit screen, against SDL loading a .bmp of the same picture and blitting
// the same part onto a 32-bit surface (the ratio row of the summary table).

#include "peer_ratio.h"
#include "support/temp_dir.h"
#include "toolkit/cui_layout.h"
#include "toolkit/cui_writer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

// A 1280 x 480 sprite sheet: backdrop and button images, magenta around them.
platform::Dib spriteSheet() {
    std::vector<platform::RgbQuad> table(256);
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
    table[240] = {255, 0, 255, 0};
    auto dib = platform::Dib::create(1280, 480, 8, table);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 1280; ++x)
            dib->setValue(x, y, (x > 640 && (x + y) % 5 == 0) ? 240u : uint32_t((x + y) & 0x7F));
    return std::move(*dib);
}

std::string spriteSheetLayout(int items) {
    CuiFileContents c{spriteSheet(), {}, {}};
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

// The files of the start-up comparison, written once.
struct StartFiles {
    testsupport::TempDir dir;
    std::string layout = dir.write("screen.cui", spriteSheetLayout(200));
    std::string bitmap = dir.write("screen.bmp", spriteSheet().toBmpFile());
};
const StartFiles& startFiles() {
    static StartFiles files;
    return files;
}

const platform::Rect kBackdrop{0, 0, 640, 480};

void cuiLoadAndFirstDraw(benchmark::State& state) {
    const std::string& path = startFiles().layout;
    platform::Surface screen(640, 480);
    platform::DeviceContext dc(screen);
    for (auto _ : state) {
        CCUILayout::ForgetDecoded(); // the first load of a screen, not a return to it
        CCUILayout layout;
        if (!layout.Load(path) || !layout.Draw(dc, kBackdrop, kBackdrop, nullptr, 0))
            state.SkipWithError("cannot load or draw the layout");
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(cuiLoadAndFirstDraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->MinTime(0.1)
    ->ReportAggregatesOnly();

void sdlLoadBmpAndBlit(benchmark::State& state) {
    const std::string& path = startFiles().bitmap;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
    if (!screen) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Rect part{0, 0, 640, 480};
    for (auto _ : state) {
        SDL_Surface* picture = SDL_LoadBMP(path.c_str());
        if (!picture || SDL_BlitSurface(picture, &part, screen, nullptr) != 0)
            state.SkipWithError(SDL_GetError());
        SDL_FreeSurface(picture);
        benchmark::DoNotOptimize(screen->pixels);
    }
    SDL_FreeSurface(screen);
}
BENCHMARK(sdlLoadBmpAndBlit)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->MinTime(0.1)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatioRows(argc, argv, [](const bench::KeepingReporter& kept) {
        bench::ratioRow(kept, ".cui load and first full draw against SDL_LoadBMP + SDL_BlitSurface",
                        "cuiLoadAndFirstDraw", kept.cpuSeconds("cuiLoadAndFirstDraw"),
                        "sdlLoadBmpAndBlit", kept.cpuSeconds("sdlLoadBmpAndBlit"), 0.8);
    });
}
