#pragma once
// The program's command line: what `religion --help` lists.

#include "platform/base/log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct BackendOptions;
}

namespace app {

enum class Filter { Nearest, Linear };

struct Options {
    std::optional<std::string> content; // --content DIR: the base folder for this run
    std::optional<std::string> profile; // --profile FILE
    bool headless = false;              // --headless (also implied by --script)
    std::optional<std::string> script;  // --script FILE
    bool realTime = false;              // --real-time: the script's clock is the system's
    int desktopWidth = 640;             // --desktop WxH
    int desktopHeight = 480;
    std::vector<std::string> drives; // --drive L=DIR, repeatable, as given
    bool windowed = false;           // --windowed, --full-screen
    std::optional<int> scale;        // --scale N; none: the largest that fits
    Filter filter = Filter::Nearest; // --filter nearest|linear
    std::optional<uint32_t> seed;    // --seed N: the quiz draws the same on every run
    // What the random runs may take for granted of the disc: --complete-disc,
    // --missing-files FILE (the files taken away from it, a line each).
    bool completeDisc = false;
    std::optional<std::string> missingFiles;
    // --log FILE ("-": standard error), --log-channels LIST: the diagnostic
    // log (see logSettings).
    std::optional<std::string> logFile;
    std::optional<std::string> logChannels;
    // --language el|en: the platform's texts; none: the environment decides.
    std::optional<std::string> language;
    // --speech, --no-speech: read the screens aloud (off by default).
    bool speech = false;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    Options options;
    std::string error; // Action::Error: one line naming the option
    // The process's exit status when it does not run: 0, or 2 on an error.
    int exitStatus() const { return action == Action::Error ? 2 : 0; }
};

// Parses the arguments after the program's name. Options take their value as
// the next argument or after '=' ("--scale=2"); what they leave unsaid keeps
// its value in `defaults` (the profile's display settings).
CommandLine parseCommandLine(const std::vector<std::string>& args, Options defaults = {});

// The options that choose and shape the backend, as the backend takes them:
// the command line is parsed once, here.
platform::BackendOptions backendOptions(const Options& options);

// The channels of the diagnostic log, comma-separated: "startup,content,...".
extern const char* const kLogChannels;

// Whether and where the diagnostic log runs, from the options and the value
// of RELIGION_LOG (null when unset): "1" or "all" logs every channel to
// standard error, a list of channels only those; --log FILE sends it to a
// file and --log-channels LIST narrows it, either one turning it on.
struct LogChoice {
    bool on = false;
    platform::LogSettings settings;
    std::string error; // a channel of RELIGION_LOG that does not exist
};
LogChoice logSettings(const Options& options, const char* environment);

// Whether `v` is a language the program has texts for ("el", "en").
bool isMessageLanguage(std::string_view v);

// The help, with where the content and the settings are looked for on
// this machine.
std::string helpText();
std::string versionText();

} // namespace app
