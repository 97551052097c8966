// The sample disc read from an ISO image against the same files in a folder,
// side by side in one run: every screen pushed in the real program (headless)
// with the content switched between the two before each push, and start to
// an interactive main menu as a whole process from each. The image is made
// here with genisoimage (plain ISO 9660 names, as on a disc of the time).

#include "app/run_religion.h"
#include "bench_table.h"
#include "content/content_names.h"
#include "platform/ui/window_system.h"
#include "process_child.h"
#include "screens/compare/pview.h"
#include "screens/explore/quiz_setup.h"
#include "screens/popups/full_pic.h"
#include "shell/content_location.h"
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
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr int kRounds = 60;

std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

double percentile(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Work {
    fs::path dir;
    std::string iso;
    Work() {
        dir = fs::temp_directory_path() / ("religion-bench-image-" + std::to_string(getpid()));
        fs::create_directories(dir);
        iso = (dir / "disc.iso").string();
        std::string command = "genisoimage -quiet -l -o '" + iso + "' '" RELIGION_BENCH_DISC "'";
        if (std::system(command.c_str()) != 0)
            iso.clear();
    }
    ~Work() { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

// Milliseconds of processor time (wall time beside) of one round that pushes
// every screen once, per source.
struct Rounds {
    std::vector<double> cpu[2], wall[2];
    bool failed = false;
};
Rounds rounds;
std::string sources[2]; // the folder, the image's folder

class CBenchImagePushes : public CContextWindow {
public:
    bool CreateContext(const CContextParam&) override {
        return CreateChild({}, 0, {0, 0, 640, 480}, 0) && setTimer(1, 1);
    }
    void onTimer(uint32_t id) override {
        killTimer(id);
        system()->deferInvoke([this] {
            measure();
            if (CShellMainFrame* frame = CShellMainFrame::Instance())
                frame->post({platform::kMsgClose});
        });
    }

private:
    void measure() {
        CShellMainFrame* frame = CShellMainFrame::Instance();
        auto* app = frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
        if (!app)
            return;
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
        const std::vector<Screen> screens = {
            {"CIntroVideo", {}},   {"CMainMenu", {}},      {"CAspectsMenu", {}},
            {"CAspectMatrix", {}}, {"CAspectCompare", {}}, {"CFullPic", full},
            {"CIssuesMatrix", {}}, {"CIssueCompare", {}},  {"CPView", CPViewParams{"1"}},
            {"CVisitMenu", {}},    {"CVisit", {}},         {"CQuizMenu", {}},
            {"CQuizQuest", quiz},  {"CIndexContext", {}},  {"CTutorial", {}},
            {"CTrailSaveEdit", {}}};
        // The first rounds fill the caches of both sources.
        for (int round = 0; round < 3 + kRounds && !rounds.failed; ++round) {
            for (int s = 0; s < 2; ++s) {
                ContentLocation().SetBasePath(sources[(round + s) % 2]);
                int which = (round + s) % 2;
                double cpu0 = threadCpuMs();
                auto t0 = steady_clock::now();
                for (const Screen& screen : screens) {
                    if (!frame->CreateContext(screen.name, screen.param, false)) {
                        rounds.failed = true;
                        break;
                    }
                    system()->settle();
                    frame->GoBackTo("CBenchImagePushes");
                    system()->settle();
                }
                if (round >= 3) {
                    rounds.cpu[which].push_back(threadCpuMs() - cpu0);
                    rounds.wall[which].push_back(
                        duration<double, std::milli>(steady_clock::now() - t0).count());
                }
            }
        }
    }
};

void imagePushes(benchmark::State& state) {
    Work work;
    if (work.iso.empty()) {
        bench::tableRow("push every screen, ISO image / folder", "no genisoimage",
                        "ratio at most 1.1 at p50", false);
        state.SkipWithError("no image");
        return;
    }
    sources[0] = RELIGION_BENCH_DISC;
    sources[1] = work.iso;
    std::ofstream(work.path("run.script")) << "wait 100\n";
    for (auto _ : state) {
        rounds = {};
        app::ProgramExtras extras;
        extras.registerScreens = [] { RegisterContext<CBenchImagePushes>("CBenchImagePushes"); };
        extras.firstScreen = "CBenchImagePushes";
        int status = app::runReligion({"--headless", "--content", RELIGION_BENCH_DISC, "--profile",
                                       work.path("p.ini"), "--script", work.path("run.script")},
                                      extras);
        CContextRegistry::Global().Unregister("CBenchImagePushes");
        if (status != 0 || rounds.failed || rounds.cpu[0].empty()) {
            bench::tableRow("push every screen, ISO image / folder", "push failed",
                            "ratio at most 1.1 at p50", false);
            state.SkipWithError("the program did not run");
            return;
        }
    }
    double folder50 = percentile(rounds.cpu[0], 0.5), folder99 = percentile(rounds.cpu[0], 0.99);
    double image50 = percentile(rounds.cpu[1], 0.5), image99 = percentile(rounds.cpu[1], 0.99);
    double ratio = image50 / folder50;
    state.counters["ratio_p50"] = ratio;
    bench::tableRow("push every screen (16) once, ISO image / folder, p50 / p99 of " +
                        std::to_string(kRounds) + " rounds: processor (wall p50)",
                    fixed(image50, 1) + " / " + fixed(image99, 1) + " ms vs " + fixed(folder50, 1) +
                        " / " + fixed(folder99, 1) + " ms (" +
                        fixed(percentile(rounds.wall[1], 0.5), 1) + " vs " +
                        fixed(percentile(rounds.wall[0], 0.5), 1) + "), ratio " + fixed(ratio, 2),
                    "ratio at most 1.1 at p50", ratio <= 1.1);
}
BENCHMARK(imagePushes)->Unit(benchmark::kSecond)->Iterations(1);

// Start to an interactive main menu from each source, alternating, as the
// start-up row of the process benchmark measures it.
void imageStartUp(benchmark::State& state) {
    Work work;
    std::ofstream(work.path("start.script")) << "click 320 240\nstate\nquit\n";
    std::vector<double> cpu[2], wall[2];
    for (auto _ : state) {
        for (int i = 0; i < 30 && !work.iso.empty(); ++i) {
            int which = i % 2;
            auto t0 = steady_clock::now();
            auto child = bench::Child::start({RELIGION_BENCH_PROGRAM, "--headless", "--content",
                                              which ? work.iso : std::string(RELIGION_BENCH_DISC),
                                              "--profile", work.path("p.ini"), "--script",
                                              work.path("start.script")},
                                             {});
            auto line = child ? child->lineWith("\"stack\"", seconds(10)) : std::nullopt;
            double took = duration<double, std::milli>(steady_clock::now() - t0).count();
            double used = child ? child->cpuSeconds() * 1000 : -1;
            if (!line || line->find("\"CMainMenu\"]") == std::string::npos || used < 0) {
                bench::tableRow("start to interactive main menu, ISO image / folder", "run failed",
                                "ratio at most 1.1", false);
                state.SkipWithError("no main menu");
                return;
            }
            cpu[which].push_back(used);
            wall[which].push_back(took);
            child->finish(seconds(5));
        }
    }
    if (work.iso.empty()) {
        state.SkipWithError("no image");
        return;
    }
    double ratio = percentile(cpu[1], 0.5) / percentile(cpu[0], 0.5);
    bench::tableRow("start to interactive main menu, ISO image / folder, median of 15: "
                    "processor (wall median)",
                    fixed(percentile(cpu[1], 0.5), 1) + " ms vs " +
                        fixed(percentile(cpu[0], 0.5), 1) + " ms (" +
                        fixed(percentile(wall[1], 0.5), 1) + " vs " +
                        fixed(percentile(wall[0], 0.5), 1) + "), ratio " + fixed(ratio, 2),
                    "ratio at most 1.1", ratio <= 1.1);
}
BENCHMARK(imageStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
