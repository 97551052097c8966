// ResolveContentPath as the screens call it: every picture, page and sound of
// a screen goes through the map walk and one look for the rapid copy.

#include "shell/content_location.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A map shaped like a disc's: extensions first, then prefixes and letters.
CContentLocation& sampleLocation() {
    static testsupport::TempDir dir;
    static CContentLocation location;
    static bool ready = false;
    if (!ready) {
        std::string map = "[Info]\r\nTest File=lotus.bmp\r\n[root]\r\n";
        for (const char* ext : {".txt", ".htm", ".avi", ".wav", ".cui"})
            map += std::string(ext) + "=" + (ext + 1) + "\r\n";
        map += ".bmp=pics\r\n[root.pics]\r\n";
        for (const char* p : {"as", "ci", "pv", "vi", "qu", "gl", "tu"})
            map += std::string(p) + "=" + p + "\r\n";
        map += "a-m=am\r\nn-z=nz\r\n";
        for (const char* p : {"as", "ci", "pv"}) {
            map += "[root.pics." + std::string(p) + "]\r\n";
            for (const char* r : {"bu", "ch", "hi", "is", "ju", "si"})
                map += std::string(r) + "=" + r + "\r\n";
        }
        dir.write("path.inf", map);
        dir.write("disc/pics/as/ch/aschwo1.bmp", "BM");
        location.LoadPathMap(dir / "path.inf", dir / "disc", dir / "fast");
        ready = true;
    }
    return location;
}

void resolveSlidePicture(benchmark::State& state) {
    CContentLocation& location = sampleLocation();
    for (auto _ : state)
        benchmark::DoNotOptimize(location.ResolveContentPath("ASCHWO1.BMP", true));
}
BENCHMARK(resolveSlidePicture);

void resolveWithoutRapid(benchmark::State& state) {
    CContentLocation& location = sampleLocation();
    for (auto _ : state)
        benchmark::DoNotOptimize(location.ResolveContentPath("ASCHWO1.BMP", false));
}
BENCHMARK(resolveWithoutRapid);

} // namespace
