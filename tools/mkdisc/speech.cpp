#include "speech.h"

#include "platform/base/files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unistd.h>

namespace mkdisc {

namespace {

uint32_t U32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 |
           uint32_t(uint8_t(s[at + 2])) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}

std::optional<Speech> ParseWav(const std::string& wav) {
    if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Speech out;
    bool pcm16 = false;
    for (size_t at = 12; at + 8 <= wav.size();) {
        std::string id = wav.substr(at, 4);
        size_t size = U32(wav, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= wav.size()) {
            pcm16 = uint8_t(wav[body]) == 1 && uint8_t(wav[body + 2]) == 1 &&
                    uint8_t(wav[body + 14]) == 16;
            out.rate = int(U32(wav, body + 4));
        } else if (id == "data") {
            size = std::min(size, wav.size() - body);
            out.samples.resize(size / 2);
            std::memcpy(out.samples.data(), wav.data() + body, out.samples.size() * 2);
            return pcm16 ? std::optional<Speech>(out) : std::nullopt;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace

bool SpeechAvailable() {
    static const bool available = std::system("espeak-ng --version >/dev/null 2>&1") == 0;
    return available;
}

std::optional<Speech> Speak(std::string_view utf8) {
    if (!SpeechAvailable())
        return std::nullopt;
    static std::map<std::string, Speech, std::less<>> spoken; // the same words are spoken once
    if (auto it = spoken.find(utf8); it != spoken.end())
        return it->second;
    char dir[] = "/tmp/mkdisc-speech-XXXXXX";
    if (!mkdtemp(dir))
        return std::nullopt;
    std::string text = std::string(dir) + "/text.txt", wav = std::string(dir) + "/speech.wav";
    std::optional<Speech> result;
    if (platform::writeFileAtomically(text, utf8)) {
        std::string command =
            "espeak-ng -v el -s 150 -f '" + text + "' -w '" + wav + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0)
            if (auto bytes = platform::readFile(wav))
                result = ParseWav(*bytes);
    }
    if (result)
        spoken.emplace(std::string(utf8), *result);
    std::remove(text.c_str());
    std::remove(wav.c_str());
    rmdir(dir);
    return result;
}

void AppendSpeech(Speech& a, const Speech& b, int gapMs) {
    a.samples.insert(a.samples.end(), size_t(a.rate) * size_t(gapMs) / 1000, 0);
    a.samples.insert(a.samples.end(), b.samples.begin(), b.samples.end());
}

std::string WavFile16(const Speech& s) {
    auto u32 = [](std::string& o, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            o += char(v >> (8 * i) & 255);
    };
    auto u16 = [](std::string& o, uint16_t v) {
        o += char(v & 255);
        o += char(v >> 8);
    };
    uint32_t data = uint32_t(s.samples.size() * 2);
    std::string o = "RIFF";
    u32(o, 36 + data);
    o += "WAVEfmt ";
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, uint32_t(s.rate));
    u32(o, uint32_t(s.rate * 2));
    u16(o, 2);
    u16(o, 16);
    o += "data";
    u32(o, data);
    for (int16_t v : s.samples)
        u16(o, uint16_t(v));
    return o;
}

} // namespace mkdisc
