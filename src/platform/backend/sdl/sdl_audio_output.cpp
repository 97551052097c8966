// SDL's audio device. It is opened on the first stream, so a title that never
// plays sound never touches the sound system. A machine without a usable
// device plays silently at the right pace instead of failing.

#include "platform/backend/sdl/sdl_audio_output.h"

#include "platform/audio/silent_audio_output.h"

#include <SDL.h>
#include <atomic>
#include <cstdio>

namespace platform {
namespace {

std::atomic<bool> g_reportedNoDevice{false};

class SdlAudioOutput final : public SilentAudioOutput {
public:
    SdlAudioOutput(const Clock& fallbackClock, AudioFormat format)
        : SilentAudioOutput(fallbackClock, format) {}

    ~SdlAudioOutput() override {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool pacesPlayback() const override { return device_ != 0; }

    void service() override {
        if (device_ == 0)
            SilentAudioOutput::service();
    }

protected:
    void firstUse() override {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reportNoDevice();
            return;
        }
        SDL_AudioSpec want{};
        want.freq = format().rate;
        want.format = AUDIO_S16SYS;
        want.channels = Uint8(format().channels);
        want.samples = 1024;
        want.callback = &SdlAudioOutput::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the device wants.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            reportNoDevice();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        SDL_PauseAudioDevice(device_, 0);
    }

private:
    void reportNoDevice() {
        if (!g_reportedNoDevice.exchange(true))
            std::fprintf(stderr, "No sound device could be opened (%s); sound is off.\n",
                         SDL_GetError());
        restartPacing();
    }

    static void callback(void* self, Uint8* stream, int len) {
        auto* out = static_cast<SdlAudioOutput*>(self);
        size_t frameBytes = sizeof(int16_t) * size_t(out->format().channels);
        out->mixer_.mix(reinterpret_cast<int16_t*>(stream), size_t(len) / frameBytes);
    }

    SDL_AudioDeviceID device_ = 0;
};

} // namespace

std::unique_ptr<AudioOutput> makeSdlAudioOutput(const Clock& fallbackClock, AudioFormat format) {
    return std::make_unique<SdlAudioOutput>(fallbackClock, format);
}

} // namespace platform
