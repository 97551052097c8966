#pragma once
// Spoken Greek from espeak-ng (voice "el"), when it is installed; the same
// text gives the same samples on every run. Without it, callers fall back
// to chimes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkdisc {

struct Speech {
    int rate = 22050;
    std::vector<int16_t> samples; // mono
};

bool SpeechAvailable();
// Nullopt when espeak-ng is missing or fails.
std::optional<Speech> Speak(std::string_view utf8);
// Appends `b` (same rate) to `a` after `gapMs` of silence.
void AppendSpeech(Speech& a, const Speech& b, int gapMs);
std::string WavFile16(const Speech& speech);

} // namespace mkdisc
