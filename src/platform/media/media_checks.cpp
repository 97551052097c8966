#include "platform/media/media_checks.h"

#include "platform/media/media_library.h"
#include "platform/media/media_system.h"
#include "platform/ui/window_system.h"

#include <memory>

namespace platform {

std::vector<MediaReading> readMedia(const MediaDevices& devices) {
    std::vector<MediaReading> out;
    for (unsigned id : devices.ids()) {
        const MediaDevice* d = devices.device(id);
        if (!d || !d->isOpen())
            continue;
        MediaReading r;
        r.id = id;
        r.file = d->fileName();
        r.clockSerial = d->clockSerial();
        r.playing = d->mode() == MediaMode::Playing;
        r.positionMs = d->positionMs();
        r.endMs = d->playEndMs();
        r.speed = d->speed();
        out.push_back(std::move(r));
    }
    return out;
}

std::optional<BrokenRule> MediaClockRule::check(const std::vector<MediaReading>& readings,
                                                int64_t nowMs) {
    std::optional<BrokenRule> broken;
    const int64_t elapsed = nowMs - lastMs_;
    for (const MediaReading& r : readings) {
        auto it = last_.find(r.id);
        if (broken || !r.playing || it == last_.end())
            continue;
        const MediaReading& was = it->second;
        // Another play, a pause or a seek in between: nothing to compare.
        if (!was.playing || was.clockSerial != r.clockSerial || was.file != r.file)
            continue;
        const int64_t moved = r.positionMs - was.positionMs;
        const int64_t expected = elapsed * r.speed / 1000;
        const int64_t slack = kSlackMs + expected / 10;
        const std::string what = r.file + " went from " + std::to_string(was.positionMs) +
                                 " ms to " + std::to_string(r.positionMs) + " ms in " +
                                 std::to_string(elapsed) + " ms of playing";
        if (moved < 0)
            broken = BrokenRule{"media-forward", what};
        else if (r.positionMs < r.endMs && (moved < expected - slack || moved > expected + slack))
            broken = BrokenRule{"media-clock", what};
    }
    last_.clear();
    for (const MediaReading& r : readings)
        last_[r.id] = r;
    lastMs_ = nowMs;
    return broken;
}

void addMediaChecks(AutomationHooks& hooks) {
    auto rule = std::make_shared<MediaClockRule>();
    hooks.check = [previous = std::move(hooks.check), rule]() -> std::optional<BrokenRule> {
        if (previous)
            if (auto broken = previous())
                return broken;
        MediaSystem* system = mediaSystem();
        WindowSystem* ui = WindowSystem::current();
        if (!system || !ui)
            return std::nullopt;
        return rule->check(readMedia(system->devices()), ui->nowMs());
    };
}

} // namespace platform
