// Reading the about box's or the trail help's rich text is on the path from a
// click to a dialog; these measure the reader on a large document, whole and
// streamed in the 4 KB pieces a file arrives in.

#include "platform/web/rtf_reader.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// About 1 MB in the manner of a word processor's Greek document: a font table
// with charsets, colours, escaped Greek, Unicode escapes, formatting changes.
const std::string& largeDocument() {
    static const std::string doc = [] {
        std::string s =
            "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset161 Arial;}"
            "{\\f1\\froman\\fcharset161 Times New Roman;}{\\f2\\fcharset0 Courier New;}}"
            "{\\colortbl ;\\red0\\green0\\blue128;\\red128\\green0\\blue0;}"
            "{\\*\\generator Riched20 5.50.99.2014;}\\viewkind4\\uc1\n";
        int n = 0;
        while (s.size() < 1'000'000) {
            s += "\\pard\\qj\\li" + std::to_string(n % 3 * 360) + "\\fi-180\\sa120\\f0\\fs20 ";
            s += "\\'d3\\'f4\\'e7\\'ed \\b\\'e1\\'f1\\'f7\\'de\\b0  \\'de\\'f4\\'e1\\'ed \\'ef "
                 "\\i\\'cb\\'fc\\'e3\\'ef\\'f2\\i0 , \\cf1\\ul\\u954?\\u945?\\u953?\\ulnone\\cf0  "
                 "\\f1\\fs24 \\'ef \\'cb\\'fc\\'e3\\'ef\\'f2 \\'de\\'f4\\'e1\\'ed "
                 "\\'f0\\'f1\\'ef\\'f2 "
                 "\\'f4\\'ef\\'ed \\'c8\\'e5\\'fc.\\f2  plain ASCII text, then\\tab more.\\par\n";
            ++n;
        }
        return s + "}";
    }();
    return doc;
}

void readWhole(benchmark::State& state) {
    const std::string& doc = largeDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readRtf(doc));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}
BENCHMARK(readWhole)->Unit(benchmark::kMillisecond);

void readStreamed(benchmark::State& state) {
    const std::string_view doc = largeDocument();
    for (auto _ : state) {
        platform::RtfReader reader;
        for (size_t pos = 0; pos < doc.size(); pos += 4096)
            reader.feed(doc.substr(pos, 4096));
        benchmark::DoNotOptimize(reader.finish());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}
BENCHMARK(readStreamed)->Unit(benchmark::kMillisecond);

} // namespace
