// Every content read resolves its path; on a disc copied with upper-case names
// that is the case-insensitive walk. These measure its cost per open.

#include "platform/base/files.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace {

testsupport::TempDir& disc() {
    static testsupport::TempDir dir;
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 400; ++i)
            dir.write("DISC/PICS/AM/SLIDE" + std::to_string(i) + ".BMP", "x");
        made = true;
    }
    return dir;
}

void exactSpelling(benchmark::State& state) {
    std::string path = disc() / "DISC/PICS/AM/SLIDE200.BMP";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::resolvePath(path));
}
BENCHMARK(exactSpelling);

void otherCase(benchmark::State& state) {
    std::string path = disc() / "disc\\pics\\am\\slide200.bmp";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::resolvePath(path));
}
BENCHMARK(otherCase);

void missingFile(benchmark::State& state) {
    std::string path = disc() / "disc/pics/am/nothere.bmp";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::resolvePath(path));
}
BENCHMARK(missingFile);

} // namespace
