// Media command strings on arbitrary text, one command a line, against the
// device table with a silent output and a virtual clock. A `$` stands for a
// short sound file made once; other file names are refused by the harness so
// that a run never opens a device file of the machine. A line "@N" lets N
// milliseconds pass. Every answer must fit the return buffer.

#include "fuzz_temp.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/media/media_commands.h"
#include "support/media_fixtures.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const std::string& soundFile() {
    static const std::string path = [] {
        std::string p = fuzzsupport::tempPath("fuzz_media_commands", ".wav");
        testsupport::MediaFixture fx;
        fx.container = "wav";
        fx.audioCodec = "pcm_s16le";
        fx.audioMs = 300;
        if (!testsupport::writeMediaFixture(p, fx, nullptr))
            std::abort();
        return p;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    const std::string& sound = soundFile();
    VirtualClock clock;
    auto audio = makeSilentAudioOutput(clock);
    MediaDevices devices(*audio, clock);
    int notes = 0;
    MediaCommands commands(devices, [&](const MediaNotification&) { ++notes; });

    std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    while (!text.empty() && ++lines <= 64) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (!line.empty() && line[0] == '@') {
            int ms = 0;
            for (char c : line.substr(1, 5))
                if (c >= '0' && c <= '9')
                    ms = ms * 10 + (c - '0');
            clock.advance(std::chrono::milliseconds(ms));
            devices.update();
            continue;
        }
        if (line.find('/') != std::string_view::npos)
            continue;
        std::string command;
        for (char c : line)
            command += c == '$' ? sound : std::string(1, c);
        std::string answer;
        commands.send(command, &answer, 1);
        if (answer.size() >= MediaCommands::kReturnLength)
            __builtin_trap();
        char small[8];
        commands.send(command, small, sizeof small, 1);
        if (std::char_traits<char>::length(small) >= sizeof small)
            __builtin_trap();
    }
    return 0;
}
