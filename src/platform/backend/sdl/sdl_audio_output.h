#pragma once
// SDL's default audio device as the program's sound output.

#include "platform/audio/audio_output.h"

namespace platform {

// Opened on the first stream. When no device can be opened, says so once on
// standard error and behaves as the silent output over `fallbackClock`.
std::unique_ptr<AudioOutput> makeSdlAudioOutput(const Clock& fallbackClock,
                                                AudioFormat format = {});

} // namespace platform
