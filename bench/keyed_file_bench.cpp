// Loading a keyed data file of about 1 MB, against inih parsing the same file
// (with a handler that only counts, and with one that keeps the values in a
// map, as a reader that answers look-ups must). The ratio row is ours against
// the inih reader that keeps the values.

#include "content/keyed_file.h"
#include "peer_ratio.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>
#include <ini.h>
#include <string>
#include <unordered_map>

namespace {

// Slide-text-like sections: counts, titles and captions, partly Greek.
const std::string& sampleFile() {
    static testsupport::TempDir dir;
    static std::string path;
    if (path.empty()) {
        std::string data = "; slide texts\r\n";
        for (int s = 0; data.size() < (1u << 20); ++s) {
            data += "[asCH" + std::to_string(s) + "]\r\nslides=12\r\n";
            for (int n = 1; n <= 12; ++n) {
                data += "title" + std::to_string(n) + " = \xc7 \xe5\xea\xea\xeb\xe7\xf3\xdf\xe1 " +
                        std::to_string(n) + "\r\n";
                data +=
                    "caption" + std::to_string(n) + "=\"A caption, with a comma\", 25, (1,2)\r\n";
            }
        }
        path = dir.write("sample.txt", data);
    }
    return path;
}

void keyedFileLoad(benchmark::State& state) {
    const std::string& path = sampleFile();
    for (auto _ : state) {
        // A fresh reader each time, as inih's map is below: no buffers kept.
        CKeyedFile file;
        if (!file.Load(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(file.GetValue("asCH7", "title3"));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (1 << 20));
}
BENCHMARK(keyedFileLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->MinTime(0.2)
    ->ReportAggregatesOnly();

int countLine(void* user, const char*, const char*, const char*) {
    ++*static_cast<size_t*>(user);
    return 1;
}

void inihParse(benchmark::State& state) {
    const std::string& path = sampleFile();
    for (auto _ : state) {
        size_t lines = 0;
        if (ini_parse(path.c_str(), countLine, &lines) != 0)
            state.SkipWithError("inih failed");
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (1 << 20));
}
BENCHMARK(inihParse)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->MinTime(0.2)
    ->ReportAggregatesOnly();

using Map = std::unordered_map<std::string, std::string>;

int keepLine(void* user, const char* section, const char* name, const char* value) {
    (*static_cast<Map*>(user))[std::string(section) + '\0' + name] = value;
    return 1;
}

void inihParseIntoMap(benchmark::State& state) {
    const std::string& path = sampleFile();
    for (auto _ : state) {
        Map values;
        if (ini_parse(path.c_str(), keepLine, &values) != 0)
            state.SkipWithError("inih failed");
        benchmark::DoNotOptimize(values.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (1 << 20));
}
BENCHMARK(inihParseIntoMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->MinTime(0.2)
    ->ReportAggregatesOnly();

void keyedFileLookup(benchmark::State& state) {
    CKeyedFile file(sampleFile());
    int i = 0;
    for (auto _ : state) {
        std::string section = "asch" + std::to_string(i % 500);
        benchmark::DoNotOptimize(file.GetValue(section, "CAPTION7"));
        ++i;
    }
}
BENCHMARK(keyedFileLookup);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatioRows(argc, argv, [](const bench::KeepingReporter& kept) {
        bench::ratioRow(kept, "keyed file load (1 MB) against inih keeping the values",
                        "keyedFileLoad", kept.cpuSeconds("keyedFileLoad"), "inihParseIntoMap",
                        kept.cpuSeconds("inihParseIntoMap"), 1.0);
    });
}
