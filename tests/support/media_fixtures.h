#pragma once
// Small AVI and WAV files made with FFmpeg's own encoders, so that media tests
// need no files from anywhere. Every picture is one flat colour (or, for 8-bit
// video, one colour index) that tells which frame it is.

#include <array>
#include <cstdint>
#include <string>

namespace testsupport {

struct MediaFixture {
    std::string container = "avi"; // "avi" or "wav"
    std::string videoCodec;        // "msvideo1", "cinepak", "rawvideo" (8-bit); empty: none
    int width = 32;
    int height = 24;
    int fps = 15;
    int frames = 6;
    int paletteChangeAt = -1; // 8-bit video: the frame from which the second table applies
    bool textured = false;    // moving gradients instead of flat colours (benchmarks)
    // When set, only the first `loopEvery` frames are encoded and the rest
    // repeat their packets, so long clips of slow codecs are quick to make
    // (a multiple of the key-frame interval, 4).
    int loopEvery = 0;
    std::string audioCodec; // "pcm_u8", "pcm_s16le", "adpcm_ms", "adpcm_ima_wav"; empty: none
    int audioRate = 22050;
    int audioChannels = 1;
    int audioMs = 0;
};

// Writes the file; false (with a reason) when FFmpeg refuses.
bool writeMediaFixture(const std::string& path, const MediaFixture& fx,
                       std::string* error = nullptr);

// The flat colour of frame n of a true-colour fixture, 0xAARRGGBB; its
// components are multiples of 8 so that 15-bit codecs keep them exactly.
uint32_t fixtureColour(int frame);

// The colour index of frame n of an 8-bit fixture, and the two colour tables.
int fixtureIndex(int frame);
std::array<uint32_t, 256> fixturePalette(bool second);

} // namespace testsupport
