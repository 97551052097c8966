#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* out = nullptr; // stderr or an owned file
    bool all = false;
    std::set<std::string, std::less<>> channels;
};

LogState& state() {
    static LogState s;
    return s;
}

// Read without the lock on every load: off is the usual case and must cost
// nothing more than this.
std::atomic<bool> on{false};

void closeLocked(LogState& s) {
    if (s.out && s.out != stderr)
        std::fclose(s.out);
    s.out = nullptr;
    s.channels.clear();
    s.all = false;
}

} // namespace

bool startLog(const LogSettings& settings, std::string& error) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    on = false;
    closeLocked(s);
    std::FILE* out = stderr;
    if (!settings.file.empty()) {
        out = std::fopen(settings.file.c_str(), "w");
        if (!out) {
            error = "cannot write the log " + settings.file;
            return false;
        }
    }
    s.out = out;
    std::string_view list = settings.channels;
    while (!list.empty()) {
        size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (name == "all")
            s.all = true;
        else if (!name.empty())
            s.channels.emplace(name);
    }
    if (s.channels.empty())
        s.all = true;
    on = true;
    return true;
}

void stopLog() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    on = false;
    closeLocked(s);
}

bool logging(std::string_view channel) {
    if (!on)
        return false;
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.out && (s.all || s.channels.count(channel) != 0);
}

void logLine(std::string_view channel, std::string_view message) {
    if (!on)
        return;
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.out || !(s.all || s.channels.count(channel) != 0))
        return;
    std::fprintf(s.out, "[%.*s] %.*s\n", int(channel.size()), channel.data(), int(message.size()),
                 message.data());
    // A crash right after the line must not lose it.
    std::fflush(s.out);
}

std::string systemErrorText(int error) {
#if defined(__GLIBC__)
    if (const char* text = strerrordesc_np(error))
        return text;
    return "error " + std::to_string(error);
#else
    return std::strerror(error);
#endif
}

} // namespace platform
