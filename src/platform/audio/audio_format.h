#pragma once
// The one sound format the mixer works in: signed 16-bit samples, interleaved.

namespace platform {

struct AudioFormat {
    int rate = 44100;
    int channels = 2;
};

} // namespace platform
