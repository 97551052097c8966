#pragma once
// Our path against a peer program's doing the same work, in one run: a main
// that runs the Google benchmarks with their repetitions interleaved at
// random (so a busy machine slows both sides alike), keeps each benchmark's
// median time, and then writes ratio rows to the summary table.

#include "bench_table.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

// Prints as the console reporter does, and keeps what it prints.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    KeepingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Named without "/repeats:N", as the rows ask for them.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            Kept& k = kept_[name];
            if (run.error_occurred) {
                k.error = run.error_message;
                continue;
            }
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                k.cpu.push_back(run.GetAdjustedCPUTime() / perSecond);
                k.real.push_back(run.GetAdjustedRealTime() / perSecond);
            } else if (run.aggregate_name == "median") {
                k.medianCpu = run.GetAdjustedCPUTime() / perSecond;
                k.medianReal = run.GetAdjustedRealTime() / perSecond;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Median over the repetitions, in seconds per iteration; nothing when the
    // benchmark did not run (filtered out) or failed.
    std::optional<double> cpuSeconds(const std::string& name) const { return median(name, true); }
    // Real time, or the time the benchmark set itself with UseManualTime.
    std::optional<double> realSeconds(const std::string& name) const { return median(name, false); }
    bool ran(const std::string& name) const { return kept_.count(name) != 0; }
    // Why the benchmark failed; empty when it did not.
    std::string error(const std::string& name) const {
        auto it = kept_.find(name);
        return it == kept_.end() ? std::string() : it->second.error;
    }

private:
    struct Kept {
        std::vector<double> cpu, real;
        std::optional<double> medianCpu, medianReal;
        std::string error;
    };

    std::optional<double> median(const std::string& name, bool cpu) const {
        auto it = kept_.find(name);
        if (it == kept_.end() || !it->second.error.empty())
            return std::nullopt;
        const Kept& k = it->second;
        if (const auto& m = cpu ? k.medianCpu : k.medianReal)
            return m;
        std::vector<double> v = cpu ? k.cpu : k.real;
        if (v.empty())
            return std::nullopt;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }

    std::map<std::string, Kept> kept_;
};

inline std::string formatMs(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    return text;
}

// One row "ours / peer": the ratio with both times. Nothing when either side
// was left out by a filter; a "not measured" row when either failed.
inline void ratioRow(const KeepingReporter& kept, const std::string& measure,
                     const std::string& ours, std::optional<double> oursSeconds,
                     const std::string& peer, std::optional<double> peerSeconds, double aim) {
    if (!kept.ran(ours) || !kept.ran(peer))
        return;
    char aimText[32];
    std::snprintf(aimText, sizeof aimText, "ratio <= %.2f", aim);
    if (!oursSeconds || !peerSeconds || *peerSeconds <= 0) {
        std::string why = kept.error(ours).empty() ? kept.error(peer) : kept.error(ours);
        tableRow(measure, "not measured: " + (why.empty() ? "no time" : why), aimText, false);
        return;
    }
    const double ratio = *oursSeconds / *peerSeconds;
    char figure[96];
    std::snprintf(figure, sizeof figure, "%.2f (%s against %s)", ratio,
                  formatMs(*oursSeconds).c_str(), formatMs(*peerSeconds).c_str());
    tableRow(measure, figure, aimText, ratio <= aim);
}

// The benchmarks' main: runs them (command-line flags as usual; repetitions
// are interleaved unless told otherwise), then `rows` with what was kept.
inline int runWithRatioRows(int argc, char** argv,
                            const std::function<void(const KeepingReporter&)>& rows) {
    std::vector<char*> args{argv[0]};
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave.data());
    for (int i = 1; i < argc; ++i) // later flags win, so the caller's come last
        args.push_back(argv[i]);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    rows(reporter);
    return 0;
}

} // namespace bench
