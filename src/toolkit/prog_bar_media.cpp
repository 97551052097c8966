#include "toolkit/prog_bar_media.h"

#include "platform/ui/window_system.h"

#include <cstdlib>

using namespace platform;

int64_t CMediaWindowProgBarMedia::Send(const Message& m) {
    Window* w = system_ ? system_->find(window_) : nullptr;
    return w ? w->send(m) : 0;
}

int64_t CMediaWindowProgBarMedia::GetStart() {
    return Send({kMwGetStart});
}

int64_t CMediaWindowProgBarMedia::GetEnd() {
    return Send({kMwGetEnd});
}

int64_t CMediaWindowProgBarMedia::GetPosition() {
    return Send({kMwGetPosition});
}

void CMediaWindowProgBarMedia::Play() {
    Send({kMciPlay});
}

void CMediaWindowProgBarMedia::Stop() {
    Send({kMciStop});
}

void CMediaWindowProgBarMedia::Seek(int64_t position) {
    Send({kMciSeek, 0, position});
}

int64_t CMediaWindowProgBarMedia::UnitsFromMs(int64_t ms) {
    if (Send({kMwGetTimeFormat}) != kTimeFormatFrames)
        return ms;
    const auto format = [this](const char* name) {
        Send({kMwSetTimeFormat, 0, reinterpret_cast<int64_t>(name)});
    };
    format("ms");
    const int64_t lengthMs = Send({kMwGetLength});
    format("frames");
    const int64_t frames = Send({kMwGetLength});
    if (lengthMs <= 0 || frames <= 0)
        return ms;
    // Rounded to the nearest frame, the same either way.
    const int64_t units = (std::abs(ms) * frames + lengthMs / 2) / lengthMs;
    return ms < 0 ? -units : units;
}
