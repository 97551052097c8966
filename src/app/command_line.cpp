#include "app/command_line.h"

#include "app/installed_disc.h"
#include "platform/backend/backend_options.h"
#include "platform/base/profile.h"

#include <charconv>

#ifndef RELIGION_VERSION
#define RELIGION_VERSION "0"
#endif

namespace app {
namespace {

// The backend's bounds: room for the title's 640 x 480 screens, small
// enough to allocate.
constexpr int kMinDesktopWidth = 320;
constexpr int kMinDesktopHeight = 200;
constexpr int kMaxDesktop = 8192;
constexpr int kMaxScale = 16;

std::optional<int> positive(std::string_view text, int max) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 1 || n > max)
        return std::nullopt;
    return n;
}

bool validDrive(std::string_view text) {
    if (text.size() < 3 || text[1] != '=')
        return false;
    char letter = text[0] >= 'A' && text[0] <= 'Z' ? char(text[0] - 'A' + 'a') : text[0];
    return letter >= 'd' && letter <= 'z';
}

bool takesValue(std::string_view name) {
    return name == "--content" || name == "--profile" || name == "--script" ||
           name == "--desktop" || name == "--drive" || name == "--scale" || name == "--filter" ||
           name == "--seed" || name == "--missing-files" || name == "--log" ||
           name == "--log-channels" || name == "--language";
}

bool isFlag(std::string_view name) {
    return name == "--headless" || name == "--real-time" || name == "--windowed" ||
           name == "--full-screen" || name == "--help" || name == "--version" ||
           name == "--complete-disc" || name == "--speech" || name == "--no-speech";
}

// The first name of a comma-separated list that is no channel of the log;
// empty when all are.
std::string unknownChannel(std::string_view list) {
    while (!list.empty()) {
        size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (name.empty() || name == "all")
            continue;
        std::string_view known = kLogChannels;
        bool found = false;
        while (!known.empty() && !found) {
            size_t c = known.find(',');
            found = known.substr(0, c) == name;
            known = c == std::string_view::npos ? std::string_view() : known.substr(c + 1);
        }
        if (!found)
            return std::string(name);
    }
    return {};
}

CommandLine error(std::string message) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(message);
    return line;
}

} // namespace

const char* const kLogChannels = "startup,content,media,web,layout,speech";

bool isMessageLanguage(std::string_view v) {
    return v == "el" || v == "en";
}

CommandLine parseCommandLine(const std::vector<std::string>& args, Options defaults) {
    CommandLine line;
    line.options = std::move(defaults);
    Options& o = line.options;
    bool help = false, version = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string> value;
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
        }
        if (!takesValue(name) && !isFlag(name)) {
            if (arg.starts_with("-") && arg != "-")
                return error("unknown option " + std::string(name));
            return error("unexpected argument " + std::string(arg));
        }
        if (isFlag(name)) {
            if (value)
                return error("option " + std::string(name) + " takes no value");
            if (name == "--headless")
                o.headless = true;
            else if (name == "--real-time")
                o.realTime = true;
            else if (name == "--windowed" || name == "--full-screen")
                o.windowed = name == "--windowed";
            else if (name == "--complete-disc")
                o.completeDisc = true;
            else if (name == "--speech" || name == "--no-speech")
                o.speech = name == "--speech";
            else if (name == "--help")
                help = true;
            else
                version = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size())
                return error("option " + std::string(name) + " needs a value");
            value = args[++i];
        }
        const std::string& v = *value;
        auto bad = [&](const char* expected) {
            return error("option " + std::string(name) + ": '" + v + "' is not " + expected);
        };
        if (name == "--content" || name == "--profile" || name == "--script" ||
            name == "--missing-files") {
            if (v.empty())
                return bad("a path");
            (name == "--content"   ? o.content
             : name == "--profile" ? o.profile
             : name == "--script"  ? o.script
                                   : o.missingFiles) = v;
            if (name == "--script")
                o.headless = true;
        } else if (name == "--log") {
            if (v.empty())
                return bad("a path");
            o.logFile = v;
        } else if (name == "--log-channels") {
            if (std::string unknown = unknownChannel(v); !unknown.empty())
                return error("option --log-channels: '" + unknown + "' is not one of " +
                             kLogChannels);
            o.logChannels = v;
        } else if (name == "--language") {
            if (!isMessageLanguage(v))
                return bad("a language: el or en");
            o.language = v;
        } else if (name == "--desktop") {
            size_t x = v.find_first_of("xX");
            auto w = x == std::string::npos
                         ? std::nullopt
                         : positive(std::string_view(v).substr(0, x), kMaxDesktop);
            auto h = x == std::string::npos
                         ? std::nullopt
                         : positive(std::string_view(v).substr(x + 1), kMaxDesktop);
            if (!w || !h || *w < kMinDesktopWidth || *h < kMinDesktopHeight)
                return bad("a size WxH from 320x200 to 8192x8192");
            o.desktopWidth = *w;
            o.desktopHeight = *h;
        } else if (name == "--drive") {
            if (!validDrive(v))
                return bad("a drive L=DIR with a letter from d to z");
            o.drives.push_back(v);
        } else if (name == "--scale") {
            auto n = positive(v, kMaxScale);
            if (!n)
                return bad("a scale from 1 to 16");
            o.scale = *n;
        } else if (name == "--seed") {
            uint32_t n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                return bad("a number from 0 to 4294967295");
            o.seed = n;
        } else if (v == "nearest" || v == "linear") {
            o.filter = v == "nearest" ? Filter::Nearest : Filter::Linear;
        } else {
            return bad("nearest or linear");
        }
    }
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    return line;
}

std::string helpText() {
    return "usage: religion [OPTION]...\n"
           "Runs the title from its disc, from an image of it or from a copy of it.\n"
           "\n"
           "  --content DIR|IMAGE\n"
           "                     use DIR, or the disc image IMAGE (.iso, .cue, .nrg), as\n"
           "                     the content for this run (not saved); its path.inf is\n"
           "                     used when the program's folder has none\n"
           "  --profile FILE     keep the settings in FILE\n"
           "  --headless         run without a window (for tests and automation)\n"
           "  --script FILE      feed the commands of FILE to a headless run\n"
           "  --real-time        run the script on the system clock, not a virtual one\n"
           "                     (its waits take real time; for measuring)\n"
           "  --desktop WxH      size of the screen in logical pixels (default 640x480)\n"
           "  --drive L=DIR|IMAGE\n"
           "                     give drive letter L (d to z) to folder DIR or to the\n"
           "                     disc image IMAGE, as a disc in a drive; repeatable\n"
           "  --windowed         start in a window rather than full screen\n"
           "  --full-screen      start full screen (the default; overrides Windowed=yes)\n"
           "  --scale N          show the screen N times its size (default: the largest\n"
           "                     that fits)\n"
           "  --filter nearest|linear\n"
           "                     how the screen is scaled (default nearest)\n"
           "  --seed N           draw the quiz's questions from seed N (for repeatable runs)\n"
           "  --complete-disc    tell the script's monkey that the disc holds every file:\n"
           "                     a published page missing, or an error page, breaks a rule\n"
           "  --missing-files FILE\n"
           "                     tell the script's monkey which files were taken away\n"
           "                     from the disc (paths relative to it, a line each)\n"
           "  --language el|en   the language of the windows' own texts: dialogs, buttons,\n"
           "                     the window menu, error messages (default: from the\n"
           "                     environment, see below); the title's texts stay as\n"
           "                     the disc gives them\n"
           "  --log FILE         write the diagnostic log to FILE ('-': standard error):\n"
           "                     which file failed to load and why, where the content\n"
           "                     was found, what the sound and video devices refused\n"
           "  --log-channels LIST\n"
           "                     log only these channels, comma-separated, of startup,\n"
           "                     content, media, web, layout and speech (default: all)\n"
           "  --speech           read the screens aloud through the desktop's speech\n"
           "                     service (speech-dispatcher), in Greek\n"
           "  --no-speech        stay silent (the default; overrides Speech=yes)\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "\n"
           "The content is looked for, first to last:\n"
           "  1. in the folder or disc image given by --content, else in the saved one\n"
           "     (Base= in section [Path] of the settings), else in the program's own\n"
           "     folder;\n"
           "  2. on each drive, d to z, of a removable disc, a CD-ROM or a mounted\n"
           "     volume (see --drive), unless AutoScan=no is set in [Path];\n"
           "  3. in the sample disc installed with the program, when neither --content\n"
           "     nor Base= names a folder or an image:\n"
           "       " +
           installedDiscFolder() +
           "\n"
           "  4. in a folder or disc image you choose in the dialog that opens then (an\n"
           "     image lists as a folder); it is saved as Base=.\n"
           "Wherever a folder is named, a disc image may be named instead: it is read\n"
           "in place, never mounted or copied.\n"
           "The map of the content, path.inf, is read from the program's folder, else\n"
           "from the --content folder or image, else from the installed sample disc.\n"
           "\n"
           "Keys: F4 switches between full screen and a window; Alt+Space opens the\n"
           "window menu (About..., Close ...), full screen or in a window; Alt+F4 closes\n"
           "the title; Escape skips the intro. With speech: Ctrl+Alt+S turns it on and\n"
           "off, F5 reads the page on view, F6 or Escape stops reading.\n"
           "\n"
           "The language of the windows' own texts follows LANGUAGE, LC_ALL, LC_MESSAGES\n"
           "and LANG, as other programs do; [Display] Language=el|en in the settings and\n"
           "--language override them. Greek is el; English is en (or C).\n"
           "\n"
           "RELIGION_LOG=1 logs every channel to standard error, RELIGION_LOG=LIST\n"
           "(e.g. content,layout) only those channels.\n"
           "\n"
           "Settings are kept in " +
           platform::Profile::defaultPath() +
           "\n"
           "(or the --profile FILE). Its section [Display] may hold Scale=N (1 to 16),\n"
           "Filter=nearest|linear, Windowed=yes|no and Language=el|en, and its section\n"
           "[Access] Speech=yes|no; the options above override them.\n";
}

std::string versionText() {
    return std::string("religion ") + RELIGION_VERSION + "\n";
}

LogChoice logSettings(const Options& o, const char* environment) {
    LogChoice choice;
    std::string_view env = environment ? environment : "";
    bool envOn = !env.empty() && env != "0";
    if (envOn && env != "1") {
        if (std::string unknown = unknownChannel(env); !unknown.empty()) {
            choice.error = "RELIGION_LOG: '" + unknown + "' is not one of " + kLogChannels;
            return choice;
        }
        choice.settings.channels = std::string(env);
    }
    if (o.logChannels)
        choice.settings.channels = *o.logChannels;
    if (o.logFile && *o.logFile != "-")
        choice.settings.file = *o.logFile;
    choice.on = envOn || o.logFile || o.logChannels;
    return choice;
}

platform::BackendOptions backendOptions(const Options& o) {
    platform::BackendOptions b;
    b.headless = o.headless;
    b.script = o.script;
    b.desktop = {o.desktopWidth, o.desktopHeight};
    b.drives = o.drives;
    b.scale = o.scale.value_or(0);
    b.linearFilter = o.filter == Filter::Linear;
    return b;
}

} // namespace app
