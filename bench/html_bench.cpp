// The HTML view's first screenful of a 20 KB page at 400 pixels: text is
// measured word by word while litehtml lays the page out, so measuring is
// what the glyph and word caches are for. Also the relayout a resize costs.

#include "platform/base/files.h"
#include "platform/gfx/device_context.h"
#include "platform/web/html_charset.h"
#include "platform/web/html_page.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace platform;

// About 20 KB of a page of the time, in UTF-8 as the view parses it.
const std::string& page() {
    static const std::string text = [] {
        std::string s = "<html><body bgcolor=\"#fff8e0\"><h1 align=center>Θρησκείες του κόσμου</h1>";
        int n = 0;
        while (s.size() < 20'000) {
            s += "<p><font face=\"Arial\" size=2>Ο <b>Βουδισμός</b> γεννήθηκε στην Ινδία τον "
                 "6ο αιώνα π.Χ. Η διδασκαλία του " + std::to_string(n) +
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

} // namespace
