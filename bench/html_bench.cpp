// The HTML view's first screenful of a 20 KB page at 400 pixels: text is
// measured word by word while litehtml lays the page out, so measuring is
// what the glyph and word caches are for. Also the relayout a resize costs.

#include "bench_table.h"
#include "platform/base/files.h"
#include "platform/gfx/device_context.h"
#include "platform/web/html_charset.h"
#include "platform/web/html_page.h"
#include "platform/web/html_render.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace platform;

// About 20 KB of a page of the time, in UTF-8 as the view parses it.
const std::string& page() {
    static const std::string text = [] {
        std::string s =
            "<html><body bgcolor=\"#fff8e0\"><h1 align=center>Θρησκείες του κόσμου</h1>";
        int n = 0;
        while (s.size() < 20'000) {
            s += "<p><font face=\"Arial\" size=2>Ο <b>Βουδισμός</b> γεννήθηκε στην Ινδία τον "
                 "6ο αιώνα π.Χ. Η διδασκαλία του " +
                 std::to_string(n) +
                 " στηρίζεται στις <i>Τέσσερις Αλήθειες</i> και στο <a href=\"x.htm\">Οκταπλό "
                 "Μονοπάτι</a>.</font></p>";
            if (++n % 8 == 0)
                s += "<table border=1 width=\"90%\"><tr><td bgcolor=\"#e0e0ff\">Ισλάμ</td>"
                     "<td>Ιουδαϊσμός</td></tr><tr><td>Χριστιανισμός</td><td>Ινδουισμός</td></tr>"
                     "</table><ul><li>ένα</li><li>δύο</li></ul>";
        }
        return s + "</body></html>";
    }();
    return text;
}

void BM_FirstScreenful(benchmark::State& state) {
    Surface surface(400, 300);
    for (auto _ : state) {
        std::unique_ptr<HtmlPage> p = HtmlPage::create(page(), "/tmp/page.htm");
        p->layout({400, 300});
        DeviceContext dc(surface);
        p->draw(dc, {0, 0}, {0, 0, 400, 300});
        benchmark::DoNotOptimize(surface.row(0)[0]);
    }
    state.counters["page_bytes"] = double(page().size());
}
BENCHMARK(BM_FirstScreenful)->Unit(benchmark::kMillisecond);

void BM_RelayoutOnResize(benchmark::State& state) {
    std::unique_ptr<HtmlPage> p = HtmlPage::create(page(), "/tmp/page.htm");
    Surface surface(420, 300);
    int width = 400;
    for (auto _ : state) {
        width = width == 400 ? 420 : 400;
        p->layout({width, 300});
        DeviceContext dc(surface);
        p->draw(dc, {0, 0}, {0, 0, width, 300});
        benchmark::DoNotOptimize(p->height());
    }
}
BENCHMARK(BM_RelayoutOnResize)->Unit(benchmark::kMillisecond);

// Pages of at most 1 MB that cost the most, through the whole view (read,
// bound, parse, lay out, draw) in a headless window: deep nesting, nested
// tables, a long page, many cells, and style sheets matched against every
// element. The worst must show its first screenful in under 100 ms.
std::string repeated(std::string_view s, size_t bytes, std::string head = {}) {
    while (head.size() < bytes)
        head += s;
    return head;
}

const char* const kFramesCase = "8 frames of paragraphs";

std::vector<std::pair<std::string, std::string>> worstPages() {
    const std::string para =
        "<p><font face=\"Arial\" size=2>Ο <b>Βουδισμός</b> γεννήθηκε στην Ινδία τον 6ο αιώνα "
        "π.Χ. Η διδασκαλία του στηρίζεται στις <i>Τέσσερις Αλήθειες</i>.</font></p>\n";
    auto nested = [](int levels, const std::string& inner) {
        std::string s = "<html><body>";
        for (int i = 0; i < levels; ++i)
            s += "<table border=1 cellpadding=3><tr><td>";
        s += inner;
        for (int i = 0; i < levels; ++i)
            s += "</td></tr></table>";
        return s;
    };
    const size_t mb = 1'000'000;
    std::vector<std::pair<std::string, std::string>> pages = {
        {"paragraphs", repeated(para, mb, "<meta charset=utf-8><body>")},
        {"words", repeated("λέξη ", mb, "<meta charset=utf-8>")},
        {"one long word", repeated("λ", mb, "<meta charset=utf-8>")},
        {"nested b", repeated("<b>", mb)},
        {"nested div", repeated("<div>", mb)},
        {"cells", repeated("<td>x", mb, "<table><tr>")},
        {"rows", repeated("<tr><td>x", mb, "<table>")},
        {"nested tables", repeated("<table><tr><td>", mb)},
        {"25 nested tables", nested(25, "x")},
        {"8 nested tables round 20 KB", nested(8, repeated(para, 20'000))},
        {"style rules", "<style>" + repeated("p b i { color: red } ", 900'000) + "</style>" +
                            repeated(para, mb / 10)},
    };
    // Frames that each hold the first page.
    std::string frames = "<frameset rows=\"*,*,*,*,*,*,*,*\">";
    for (int i = 0; i < 8; ++i)
        frames += "<frame src=heavy.htm>";
    pages.push_back({kFramesCase, frames + "</frameset>"});
    // The slowest page the fuzzer found, when it is kept beside this file.
    if (std::optional<std::string> found =
            readFile(RELIGION_BENCH_DIR "/pages/fuzz_worst.html", 1 << 20))
        pages.push_back({"fuzzer's worst", *found});
    return pages;
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_WorstPages(benchmark::State& state) {
    char folder[] = "/tmp/bench_html.XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::ofstream(std::string(folder) + "/heavy.htm", std::ios::binary)
        << worstPages().front().second;
    for (auto _ : state) {
        std::string worstName;
        double worst = 0;
        for (const auto& [name, page] : worstPages()) {
            std::string path = std::string(folder) + "/page.htm";
            std::ofstream(path, std::ios::binary) << page;
            // The median of five, in processor time: what the page costs,
            // not what else the machine was doing.
            std::vector<double> runs;
            for (int i = 0; i < 5; ++i) {
                double t0 = cpuMs();
                std::optional<HtmlRendering> r = renderHtml(path, 640, 480);
                benchmark::DoNotOptimize(r);
                runs.push_back(cpuMs() - t0);
            }
            std::sort(runs.begin(), runs.end());
            state.counters[name + "_ms"] = runs[2];
            // The frameset's pages are 8 MB together: its own row.
            if (name == kFramesCase) {
                char figure[96];
                std::snprintf(figure, sizeof figure, "%.1f ms processor time", runs[2]);
                bench::tableRow(
                    "a frameset of eight frames, each a 1 MB page, to its first screenful", figure,
                    "under 200 ms", runs[2] < 200);
            } else if (runs[2] > worst) {
                worst = runs[2], worstName = name;
            }
            std::remove(path.c_str());
        }
        char figure[160];
        std::snprintf(figure, sizeof figure, "%.1f ms processor time (%s)", worst,
                      worstName.c_str());
        bench::tableRow("worst HTML page of at most 1 MB, from its bytes to its first screenful",
                        figure, "under 100 ms", worst < 100);
    }
    std::remove((std::string(folder) + "/heavy.htm").c_str());
    rmdir(folder);
}
BENCHMARK(BM_WorstPages)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
