// Video playback: Cinepak decoding and conversion against the ffmpeg command
// on the same file (the ratio row of the summary table), and a real-time play
// of a minute of video with sound (processor use, and how far the picture lags
// the sound).

#include "bench_table.h"
#include "peer_ratio.h"
#include "platform/audio/audio_output.h"
#include "platform/backend/sdl/sdl_audio_output.h"
#include "platform/base/clock.h"
#include "platform/media/media_device.h"
#include "platform/media/media_source.h"
#include "support/media_fixtures.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

// 320 x 240 at 15 frames a second; made once and kept in the temporary folder,
// since Cinepak encodes slowly.
std::string cinepakClip(int seconds, bool sound) {
    namespace fs = std::filesystem;
    std::string name = "religion-bench-cinepak-320x240-" + std::to_string(seconds) + "s" +
                       (sound ? "-sound" : "") + ".avi";
    fs::path path = fs::temp_directory_path() / name;
    if (fs::exists(path))
        return path.string();
    testsupport::MediaFixture fx;
    fx.videoCodec = "cinepak";
    fx.width = 320;
    fx.height = 240;
    fx.fps = 15;
    fx.frames = seconds * 15;
    fx.textured = true;
    fx.loopEvery = 32;
    if (sound) {
        fx.audioCodec = "pcm_s16le";
        fx.audioMs = seconds * 1000;
    }
    fs::path partial = path;
    partial += ".part";
    std::string error;
    if (!testsupport::writeMediaFixture(partial.string(), fx, &error)) {
        std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), error.c_str());
        return {};
    }
    fs::rename(partial, path);
    return path.string();
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Opening the clip and turning every picture into a 32-bit frame; the
// process's processor time (decoding may use threads).
void cinepakDecode(benchmark::State& state) {
    std::string clip = cinepakClip(20, false);
    if (clip.empty()) {
        state.SkipWithError("no clip");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        auto src = platform::MediaSource::openFile(clip, platform::AudioFormat{});
        platform::VideoFrame f;
        while (src && src->nextVideoFrame(f))
            ++frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(cinepakDecode)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

double childCpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_CHILDREN, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// The ffmpeg command doing the same work: decoding the clip and converting
// each picture to the same 32-bit layout (B, G, R, A in memory) and size. The
// time kept is the processor time ffmpeg reports for its decoding loop
// ("-benchmark": user and system), which leaves out its start-up and its
// opening of the file, so the comparison is the stricter one; the whole
// process's is shown beside it.
void ffmpegDecode(benchmark::State& state) {
    std::string clip = cinepakClip(20, false);
    if (clip.empty()) {
        state.SkipWithError("no clip");
        return;
    }
    const std::string command =
        "ffmpeg -nostdin -benchmark -i '" + clip + "' -an -pix_fmt bgra -f null - 2>&1";
    double processCpu = 0;
    for (auto _ : state) {
        const double before = childCpuSeconds();
        double user = -1, system = -1;
        if (FILE* p = popen(command.c_str(), "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, p))
                if (const char* u = std::strstr(line, "utime="))
                    std::sscanf(u, "utime=%lfs stime=%lfs", &user, &system);
            if (pclose(p) != 0)
                user = -1;
        }
        processCpu += childCpuSeconds() - before;
        if (user < 0 || system < 0) {
            state.SkipWithError("the ffmpeg command failed (is it installed?)");
            return;
        }
        state.SetIterationTime(user + system);
    }
    state.counters["process_cpu_ms"] = 1000 * processCpu / double(state.iterations());
}
BENCHMARK(ffmpegDecode)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

// A minute of Cinepak with sound, played in real time through SDL (its dummy
// driver unless another is asked for), the way the event loop will drive it:
// update, then sleep until the device's next deadline.
void realTimePlay(benchmark::State& state) {
    std::string clip = cinepakClip(60, true);
    if (clip.empty()) {
        state.SkipWithError("no clip");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SteadyClock clock;
    auto audio = platform::makeSdlAudioOutput(clock);
    for (auto _ : state) {
        platform::MediaDevice device(*audio, clock);
        if (!device.open(clip) || !device.setTimeFormat(platform::TimeFormat::Milliseconds)) {
            state.SkipWithError("cannot open the clip");
            return;
        }
        const auto& info = *device.info();
        double worstLag = 0, lagSum = 0;
        std::vector<std::pair<double, double>> lags; // frame time, lag (ms)
        int shown = 0;
        uint64_t serial = device.frameSerial();
        double cpu0 = processCpuSeconds();
        auto t0 = std::chrono::steady_clock::now();
        device.play();
        while (device.mode() == platform::MediaMode::Playing) {
            device.update();
            if (device.frameSerial() != serial && device.currentFrame()) {
                serial = device.frameSerial();
                double frameMs =
                    double(device.currentFrame()->index) * 1000.0 * info.rateDen / info.rateNum;
                double lag = double(device.positionMs()) - frameMs;
                worstLag = std::max(worstLag, std::abs(lag));
                lagSum += lag;
                lags.emplace_back(frameMs, lag);
                ++shown;
            }
            if (auto due = device.nextUpdateDue())
                std::this_thread::sleep_for(*due - clock.now());
        }
        double wall = seconds(std::chrono::steady_clock::now() - t0);
        state.counters["cpu_percent"] = 100.0 * (processCpuSeconds() - cpu0) / wall;
        state.counters["clip_s"] = double(info.durationMs) / 1000.0;
        state.counters["wall_s"] = wall;
        state.counters["frames_shown"] = shown;
        state.counters["picture_lag_max_ms"] = worstLag;
        state.counters["picture_lag_mean_ms"] = shown ? lagSum / shown : 0;
        state.counters["sound_device"] = audio->pacesPlayback() ? 1 : 0;
        // Drift is how far the picture moves away from the sound over the
        // clip: the mean lag of its last 10 s against that of its first 10 s
        // (single frames swing with when the loop wakes on a busy machine;
        // the worst is shown beside), and the mean lag over the whole clip.
        auto meanLag = [&](double fromMs, double toMs) {
            double sum = 0;
            int n = 0;
            for (auto [at, lag] : lags)
                if (at >= fromMs && at < toMs) {
                    sum += lag;
                    ++n;
                }
            return n ? sum / n : 0.0;
        };
        const double clipMs = double(info.durationMs);
        const double drift = meanLag(clipMs - 10000, clipMs) - meanLag(0, 10000);
        const double mean = shown ? lagSum / shown : 0;
        char figure[160];
        std::snprintf(figure, sizeof figure, "drift %.1f ms, mean lag %.1f ms (worst frame %.1f)",
                      drift, mean, worstLag);
        bench::tableRow("sound and picture over a 60 s clip (SDL sound, dummy driver)", figure,
                        "under 40 ms", shown > 0 && std::abs(drift) < 40 && std::abs(mean) < 40);
    }
}
BENCHMARK(realTimePlay)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatioRows(argc, argv, [](const bench::KeepingReporter& kept) {
        bench::ratioRow(kept, "AVI decode and convert against ffmpeg -i ... -f null -",
                        "cinepakDecode", kept.cpuSeconds("cinepakDecode"), "ffmpegDecode",
                        kept.realSeconds("ffmpegDecode"), 1.15);
    });
}
