// The real program as users run it, measured from outside: start-up to an
// interactive main menu, processor use on a quiet screen, while the intro
// video plays and while a tutorial show plays (SDL under a private Xvfb, and
// headless on the system clock), and resident memory after a visit to every
// screen. Processor use is the process's own CPU time (/proc), not wall
// time, so a busy machine slows the figures less; each is the median of a
// few runs.

#include "bench_table.h"
#include "process_child.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

const std::string kReligion = RELIGION_BENCH_PROGRAM;
const std::string kTestbed = RELIGION_BENCH_TESTBED;
const std::string kDisc = RELIGION_BENCH_DISC;

std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Work {
    fs::path dir;
    Work() {
        dir = fs::temp_directory_path() / ("religion-bench-process-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    ~Work() { fs::remove_all(dir); }
    std::string file(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

std::vector<std::string> headlessArgs(const std::string& program, const Work& work,
                                      const std::string& script) {
    return {program,     "--headless",       "--content", kDisc,
            "--profile", work.path("p.ini"), "--script",  script};
}

// Processor use of `child` over `window` once it has run `settle`, in percent
// of one core; -1 when the program is gone before the end.
double cpuPercent(bench::Child& child, milliseconds settle, milliseconds window) {
    std::this_thread::sleep_for(settle);
    double cpu0 = child.cpuSeconds();
    auto t0 = steady_clock::now();
    std::this_thread::sleep_for(window);
    double cpu1 = child.cpuSeconds();
    double wall = duration<double>(steady_clock::now() - t0).count();
    if (cpu0 < 0 || cpu1 < 0)
        return -1;
    return 100.0 * (cpu1 - cpu0) / wall;
}

// Processor use between two "state" lines of a real-time headless script.
double cpuBetweenStates(bench::Child& child, milliseconds limit) {
    if (!child.lineWith("\"stack\"", limit))
        return -1;
    double cpu0 = child.cpuSeconds();
    auto t0 = steady_clock::now();
    if (!child.lineWith("\"stack\"", limit))
        return -1;
    double cpu1 = child.cpuSeconds();
    double wall = duration<double>(steady_clock::now() - t0).count();
    return cpu0 < 0 || cpu1 < 0 ? -1 : 100.0 * (cpu1 - cpu0) / wall;
}

// The median of `runs` measurements as one table row; a failed run fails the row.
void cpuRow(benchmark::State& state, const std::string& measure, double aim, int runs,
            const std::function<double()>& once) {
    std::vector<double> figures;
    for (int i = 0; i < runs; ++i) {
        double f = once();
        if (f < 0) {
            bench::tableRow(measure, "run failed", "under " + fixed(aim, 1) + " % of one core",
                            false);
            state.SkipWithError(("failed: " + measure).c_str());
            return;
        }
        figures.push_back(f);
    }
    double m = median(figures);
    std::string all;
    for (double f : figures)
        all += (all.empty() ? "" : " ") + fixed(f, 2);
    bench::tableRow(measure, fixed(m, 2) + " % (runs: " + all + ")",
                    "under " + fixed(aim, 1) + " % of one core", m < aim);
}

// Start to an interactive main menu: the intro skipped by a click at once;
// the figure is the time until the program reports the menu on top. The
// wall time swings with the machine's load, so the aim is judged on the
// processor time the program used until then (what an idle machine's wall
// time comes to: the files are in the page cache); the best wall time is
// shown beside it.
void startUp(benchmark::State& state) {
    Work work;
    std::string script = work.file("start.script", "click 320 240\nstate\nquit\n");
    std::vector<double> ms, cpuMs;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            auto t0 = steady_clock::now();
            auto child = bench::Child::start(headlessArgs(kReligion, work, script), {});
            auto line = child ? child->lineWith("\"stack\"", seconds(10)) : std::nullopt;
            double took = duration<double, std::milli>(steady_clock::now() - t0).count();
            double cpu = child ? child->cpuSeconds() * 1000 : -1;
            if (!line || line->find("\"CMainMenu\"]") == std::string::npos || cpu < 0) {
                bench::tableRow("start to interactive main menu (headless)", "run failed",
                                "under 30 ms", false);
                state.SkipWithError("no main menu");
                return;
            }
            ms.push_back(took);
            cpuMs.push_back(cpu);
            child->finish(seconds(5));
        }
    }
    std::sort(ms.begin(), ms.end());
    bench::tableRow("start to interactive main menu, headless, median of 15: processor "
                    "(wall best / median)",
                    fixed(median(cpuMs), 1) + " ms (" + fixed(ms.front(), 1) + " / " +
                        fixed(median(ms), 1) + ")",
                    "under 30 ms", median(cpuMs) < 30);
}
BENCHMARK(startUp)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<std::pair<std::string, std::string>> sdlEnvironment(const std::string& display) {
    return {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "x11"}};
}

// One activity measured twice: headless on the system clock between the
// script's two "state" lines, and in the real SDL window under Xvfb over
// `sdlWindow` once `sdlSettle` has passed. `first` names the test bed's first
// screen, or is empty for the program from its intro.
struct Activity {
    std::string what; // "processor use while the intro video plays", ...
    double aim;       // percent of one core
    std::string script;
    std::string first;
    milliseconds sdlSettle, sdlWindow;
};

void processorRows(benchmark::State& state, const Activity& a) {
    Work work;
    for (auto _ : state) {
        std::string script = work.file("activity.script", a.script);
        const std::string program = a.first.empty() ? kReligion : kTestbed;
        std::vector<std::string> firstScreen;
        if (!a.first.empty())
            firstScreen = {"--first-screen", a.first};
        cpuRow(state, a.what + " (headless, real time)", a.aim, 3, [&] {
            auto args = headlessArgs(program, work, script);
            args.push_back("--real-time");
            args.insert(args.end(), firstScreen.begin(), firstScreen.end());
            auto child = bench::Child::start(args, {});
            return child ? cpuBetweenStates(*child, seconds(20)) : -1;
        });
        const std::string sdlMeasure = a.what + " (SDL, Xvfb)";
        std::string display = bench::xvfbDisplay();
        if (display.empty()) {
            bench::tableRow(sdlMeasure, "no Xvfb", "under " + fixed(a.aim, 1) + " % of one core",
                            false);
            continue;
        }
        cpuRow(state, sdlMeasure, a.aim, 3, [&] {
            std::vector<std::string> args = {program, "--windowed", "--content",
                                             kDisc,   "--profile",  work.path("p.ini")};
            args.insert(args.end(), firstScreen.begin(), firstScreen.end());
            auto child = bench::Child::start(args, sdlEnvironment(display), work.path("sdl.err"));
            return child ? cpuPercent(*child, a.sdlSettle, a.sdlWindow) : -1;
        });
    }
}

// The menu with the pointer resting on it; in the window the intro leaves
// by itself after 5 s.
void quietScreen(benchmark::State& state) {
    processorRows(state, {"processor use, main menu on view for 10 s", 0.5,
                          "click 320 240\nexpect-screen CMainMenu\nmove 5 5\nwait 1000\nstate\n"
                          "wait 10000\nstate\nquit\n",
                          "", milliseconds(7000), seconds(10)});
}
BENCHMARK(quietScreen)->Iterations(1)->Unit(benchmark::kSecond);

// The intro's clip lasts 4 s from the start.
void introVideo(benchmark::State& state) {
    processorRows(state, {"processor use while the intro video plays", 10,
                          "wait 300\nstate\nwait 3300\nstate\nquit\n", "", milliseconds(800),
                          milliseconds(3000)});
}
BENCHMARK(introVideo)->Iterations(1)->Unit(benchmark::kSecond);

// The first show starts 200 ms after the screen; its narration lasts about 15 s.
void tutorialShow(benchmark::State& state) {
    processorRows(state, {"processor use while a tutorial show plays", 5,
                          "wait 1000\nstate\nwait 10000\nstate\nquit\n", "CTutorial",
                          milliseconds(1500), seconds(10)});
}
BENCHMARK(tutorialShow)->Iterations(1)->Unit(benchmark::kSecond);

// Every screen of the title once, as a learner would reach it, on the
// system clock; the resident memory is read while the last screen rests.
std::string visitScript() {
    std::string toolbox = "move 5 5\nmove 60 460\nmove 61 460\nwait 2000\n";
    std::string menu = toolbox + "press MENU\nexpect-screen CMainMenu\nmove 5 5\n";
    return "click 320 240\nexpect-screen CMainMenu\n"
           "press ASPECTS\nexpect-screen CAspectsMenu\npress CHRISTIANITY\nwait 300\n"
           "press TOGGLE_TEXT_MID\nwait 300\npress TOGGLE_VIDEO_MID\n"
           "press MATRIX\nexpect-screen CAspectMatrix\npress SLIDERIGHT\n"
           "press COMPARE\nexpect-screen CAspectCompare\npress RELIGION1\nwait 200\n"
           "press ISLAM\nwait 200\n" +
           toolbox +
           "press BACK\nexpect-screen CAspectMatrix\nclick 240 200\nexpect-screen CFullPic\n"
           "click 320 240\nexpect-screen CAspectMatrix\n" +
           toolbox + "press GLOSSARY\nwait 200\npress OK\n" + toolbox +
           "press TRAILSAVE\nexpect-screen CTrailSaveEdit\npress ADD\npress VIEW\n"
           "expect-screen CTrailSaveView\nwait 300\n" +
           menu +
           "press CONTEMP\nexpect-screen CIssuesMatrix\nwait 300\npress COMPARE\n"
           "expect-screen CIssueCompare\nwait 300\n" +
           menu +
           "press VISIT\nexpect-screen CVisitMenu\npress ISLAM\nexpect-screen CVisit\n"
           "wait 500\n" +
           menu +
           "press QUIZ\nexpect-screen CQuizMenu\npress QUIZ\npress 30\n"
           "expect-screen CQuizQuest\npress B_POS\npress OK\n" +
           menu + "press INDEX\nexpect-screen CIndexContext\nclick 100 61\nclick 400 61\n" + menu +
           "press TUTORIAL\nexpect-screen CTutorial\nwait 1000\nstate\nwait 2000\nquit\n";
}

void residentMemory(benchmark::State& state) {
    Work work;
    std::string script = work.file("visit.script", visitScript());
    for (auto _ : state) {
        auto args = headlessArgs(kReligion, work, script);
        args.insert(args.end(), {"--real-time", "--seed", "1"});
        auto child = bench::Child::start(args, {}, work.path("visit.err"));
        auto line = child ? child->lineWith("\"stack\"", seconds(120)) : std::nullopt;
        long rss = child ? child->memoryKb("VmRSS:") : -1;
        long peak = child ? child->memoryKb("VmHWM:") : -1;
        int status = child ? child->finish(seconds(10)) : -1;
        if (!line || rss < 0 || status != 0) {
            std::ifstream err(work.path("visit.err"));
            std::string why((std::istreambuf_iterator<char>(err)), {});
            bench::tableRow("resident memory after visiting every screen (headless)", "run failed",
                            "under 60 MB", false);
            state.SkipWithError(("the visit failed: " + why).c_str());
            return;
        }
        bench::tableRow("resident memory after visiting every screen (headless; peak)",
                        fixed(double(rss) / 1024, 1) + " MB (" + fixed(double(peak) / 1024, 1) +
                            " MB)",
                        "under 60 MB", rss < 60 * 1024);
    }
}
BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
