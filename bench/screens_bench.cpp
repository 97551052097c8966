// Pushing each screen of the title in the real program (headless, sample
// disc): layout load, controls and the first paint, timed around the push and
// the settle that paints it; then resident memory over 10,000 pushes and pops.
// A screen of this benchmark is the first on the stack and does the pushing
// from its first timer tick. Each push is timed twice: on the wall clock, as
// users feel it, and in the thread's processor time, which a busy machine
// disturbs far less (the aim is judged on that). RELIGION_BENCH_ONLY=CLASS
// pushes that screen alone, 20 times, for profiling; RELIGION_BENCH_SAMPLES=1
// prints every push (screen, index, wall ms, processor ms, page faults).

#include "app/run_religion.h"
#include "bench_table.h"
#include "content/content_names.h"
#include "platform/ui/window_system.h"
#include "screens/compare/pview.h"
#include "screens/explore/quiz_menu.h"
#include "screens/explore/quiz_setup.h"
#include "screens/popups/full_pic.h"
#include "shell/context_registry.h"
#include "shell/context_window.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kPushes = 200;
constexpr int kCycles = 10000;

long residentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Page faults of this thread: fresh memory a push touches for the first time.
long threadFaults() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return ru.ru_minflt + ru.ru_majflt;
}

struct Pushed {
    std::string name;
    std::vector<double> ms, cpuMs;
    bool failed = false;
};

struct Results {
    std::vector<Pushed> screens;
    long rssBefore = 0, rssAfter = 0;     // kB, after 1,000 and after 10,000 cycles
    size_t heapBefore = 0, heapAfter = 0; // bytes in use
    long rssAfterVisits = 0;
    int cycles = 0;
};
Results results;

class CBenchPushes : public CContextWindow {
public:
    bool CreateContext(const CContextParam&) override {
        return CreateChild({}, 0, {0, 0, 640, 480}, 0) && setTimer(1, 1);
    }
    void onTimer(uint32_t id) override {
        killTimer(id);
        // Measured once this handler is done: screens closed by one push are
        // freed before the next, as each of a learner's clicks comes in a
        // turn of the loop of its own.
        system()->deferInvoke([this] {
            measure();
            if (CShellMainFrame* frame = CShellMainFrame::Instance())
                frame->post({platform::kMsgClose});
        });
    }

private:
    // One push of `name` and its first paint, in milliseconds of wall time
    // (-1 on failure) and of processor time.
    double pushOnce(CShellMainFrame& frame, const std::string& name, const CContextParam& param,
                    double* cpuMs = nullptr, long* faults = nullptr) {
        const long faults0 = threadFaults();
        double cpu0 = threadCpuMs();
        auto t0 = std::chrono::steady_clock::now();
        bool ok = frame.CreateContext(name, param, false);
        system()->settle();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        if (cpuMs)
            *cpuMs = threadCpuMs() - cpu0;
        if (faults)
            *faults = threadFaults() - faults0;
        if (ok)
            frame.GoBackTo("CBenchPushes");
        system()->settle();
        return ok ? ms : -1;
    }

    void measure() {
        CShellMainFrame* frame = CShellMainFrame::Instance();
        auto* app = frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
        if (!app)
            return;
        // A selection as the menus leave it, so that every screen has its content.
        app->religion = 1;
        app->religion2 = 2;
        app->theme = 1;
        app->issue = 1;
        const CFullPicParams full{AspectSlideName(1, 1, 1), "Caption"};
        CQuizSetup quiz;
        struct Screen {
            const char* name;
            CContextParam param;
        };
        std::vector<Screen> screens = {
            {"CIntroVideo", {}},   {"CMainMenu", {}},      {"CAspectsMenu", {}},
            {"CAspectMatrix", {}}, {"CAspectCompare", {}}, {"CFullPic", full},
            {"CIssuesMatrix", {}}, {"CIssueCompare", {}},  {"CPView", CPViewParams{"1"}},
            {"CVisitMenu", {}},    {"CVisit", {}},         {"CQuizMenu", {}},
            {"CQuizQuest", quiz},  {"CIndexContext", {}},  {"CTutorial", {}},
            {"CTrailSaveEdit", {}}};
        int pushes = kPushes, cycles = kCycles;
        if (const char* only = std::getenv("RELIGION_BENCH_ONLY"); only && *only) {
            std::erase_if(screens, [only](const Screen& s) { return s.name != std::string(only); });
            pushes = 20;
            cycles = 0;
        }
        for (const Screen& s : screens) {
            Pushed p{s.name, {}, {}, false};
            for (int i = 0; i < 3 + pushes && !p.failed; ++i) {
                double cpu = 0;
                long faults = 0;
                double ms = pushOnce(*frame, s.name, s.param, &cpu, &faults);
                p.failed = ms < 0;
                if (i >= 3) { // the first pushes fill the caches
                    p.ms.push_back(ms);
                    p.cpuMs.push_back(cpu);
                    // each push, to find what the tail is
                    if (std::getenv("RELIGION_BENCH_SAMPLES"))
                        std::fprintf(stderr, "%s %d %.3f %.3f %ld\n", s.name, i - 3, ms, cpu,
                                     faults);
                }
            }
            results.screens.push_back(std::move(p));
        }
        results.rssAfterVisits = residentKb();
        for (int i = 0; i < cycles; ++i) {
            const Screen& s = screens[size_t(i) % screens.size()];
            pushOnce(*frame, s.name, s.param);
            if (i + 1 == kCycles / 10) {
                malloc_trim(0);
                results.rssBefore = residentKb();
                results.heapBefore = mallinfo2().uordblks;
            }
            results.cycles = i + 1;
        }
        malloc_trim(0);
        results.rssAfter = residentKb();
        results.heapAfter = mallinfo2().uordblks;
    }
};

double percentile(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

void screenPushes(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path work =
        fs::temp_directory_path() / ("religion-bench-screens-" + std::to_string(getpid()));
    fs::create_directories(work);
    std::ofstream(work / "run.script") << "wait 100\n";
    for (auto _ : state) {
        results = {};
        app::ProgramExtras extras;
        extras.registerScreens = [] { RegisterContext<CBenchPushes>("CBenchPushes"); };
        extras.firstScreen = "CBenchPushes";
        int status = app::runReligion({"--headless", "--content", RELIGION_BENCH_DISC, "--profile",
                                       (work / "p.ini").string(), "--script",
                                       (work / "run.script").string()},
                                      extras);
        CContextRegistry::Global().Unregister("CBenchPushes");
        if (status != 0 || results.screens.empty()) {
            state.SkipWithError("the program did not run");
            break;
        }
    }
    fs::remove_all(work);
    double worstP99 = 0;
    for (const Pushed& p : results.screens) {
        if (p.failed) {
            bench::tableRow("push " + p.name + " (p50 / p99)", "push failed", "p99 under 2 ms",
                            false);
            continue;
        }
        double p50 = percentile(p.ms, 0.5), p99 = percentile(p.ms, 0.99);
        double cpu50 = percentile(p.cpuMs, 0.5), cpu99 = percentile(p.cpuMs, 0.99);
        worstP99 = std::max(worstP99, cpu99);
        state.counters[p.name + "_p99_ms"] = p99;
        state.counters[p.name + "_cpu_p99_ms"] = cpu99;
        bench::tableRow("push " + p.name + ", p50 / p99 of " + std::to_string(p.ms.size()) +
                            ": processor (wall)",
                        fixed(cpu50, 2) + " / " + fixed(cpu99, 2) + " ms (" + fixed(p50, 2) +
                            " / " + fixed(p99, 2) + ")",
                        "p99 under 2 ms", cpu99 < 2.0);
    }
    state.counters["worst_cpu_p99_ms"] = worstP99;
    bench::tableRow("resident memory after pushing every screen (in-process)",
                    fixed(double(results.rssAfterVisits) / 1024.0, 1) + " MB", "under 60 MB",
                    results.rssAfterVisits < 60 * 1024);
    if (results.cycles == kCycles) {
        double rssGrowth = double(results.rssAfter - results.rssBefore) / 1024.0;
        double heapGrowth = (double(results.heapAfter) - double(results.heapBefore)) / 1024.0;
        // Growth measured from cycle 1,000 on, once the caches are full; a
        // leak of a few hundred bytes a push would show as megabytes here.
        bench::tableRow("growth over 10,000 pushes and pops (resident / heap in use)",
                        fixed(rssGrowth, 2) + " MB / " + fixed(heapGrowth, 1) + " kB", "no growth",
                        rssGrowth < 0.5 && heapGrowth < 64);
    }
}
BENCHMARK(screenPushes)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
