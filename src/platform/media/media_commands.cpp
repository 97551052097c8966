#include "platform/media/media_commands.h"

#include "platform/base/files.h"
#include "platform/base/i18n.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {
namespace {

struct Word {
    std::string text;
    bool quoted = false;
};

// Splits at blanks; a double-quoted part is one word, blanks included.
unsigned splitWords(std::string_view s, std::vector<Word>& out) {
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n'))
            ++i;
        if (i >= s.size())
            break;
        if (s[i] == '"') {
            size_t close = s.find('"', i + 1);
            if (close == std::string_view::npos)
                return kMediaNoClosingQuote;
            out.push_back({std::string(s.substr(i + 1, close - i - 1)), true});
            i = close + 1;
            continue;
        }
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r' && s[i] != '\n')
            ++i;
        out.push_back({std::string(s.substr(start, i - start)), false});
    }
    return kMediaOk;
}

std::optional<int64_t> parseNumber(std::string_view s) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0)
        return std::nullopt;
    return v;
}

unsigned notifyCode(PlayEnd how) {
    switch (how) {
    case PlayEnd::Success:
        return kNotifySuccessful;
    case PlayEnd::Superseded:
        return kNotifySuperseded;
    case PlayEnd::Aborted:
        return kNotifyAborted;
    case PlayEnd::Failure:
        return kNotifyFailure;
    }
    return kNotifyFailure;
}

// Commands of the interface that this player does not offer (rather than
// words it has never heard of).
bool knownButUnsupported(std::string_view cmd) {
    for (const char* c : {"record",     "save",    "load",      "cue",    "signal", "put",
                          "where",      "window",  "realize",   "update", "freeze", "unfreeze",
                          "capability", "sysinfo", "configure", "list",   "delete", "cut",
                          "copy",       "paste",   "undo",      "break",  "spin",   "escape"})
        if (cmd == c)
            return true;
    return false;
}

} // namespace

const char* mediaErrorText(unsigned error) {
    switch (error) {
    case kMediaOk:
        return tr("The command succeeded.");
    case kMediaInvalidDeviceId:
        return tr("No device is open.");
    case kMediaUnrecognizedKeyword:
        return tr("The command has a word the device does not know.");
    case kMediaUnrecognizedCommand:
        return tr("Unknown command.");
    case kMediaInvalidDeviceName:
        return tr("No device is open under that name.");
    case kMediaMissingCommandString:
        return tr("No command was given.");
    case kMediaParamOverflow:
        return tr("The answer is longer than the return buffer.");
    case kMediaMissingStringArgument:
        return tr("A word is missing its value.");
    case kMediaBadInteger:
        return tr("A number was expected.");
    case kMediaMissingParameter:
        return tr("The command is missing a parameter.");
    case kMediaUnsupportedFunction:
        return tr("The device cannot do that.");
    case kMediaFileNotFound:
        return tr("The file was not found.");
    case kMediaOutOfRange:
        return tr("The value is out of range.");
    case kMediaDuplicateAlias:
        return tr("That alias is already in use.");
    case kMediaMissingDeviceName:
        return tr("The command names no device.");
    case kMediaBadTimeFormat:
        return tr("That time format is not supported.");
    case kMediaNoClosingQuote:
        return tr("A quoted name has no closing quote.");
    case kMediaInvalidFile:
        return tr("The file cannot be played.");
    default:
        return tr("Unknown error.");
    }
}

struct MediaCommands::Call {
    std::vector<Word> words;
    size_t at = 0;
    NotifyWindow window = 0;
    bool notify = false;
    bool wait = false;
    std::string answer;

    bool done() const { return at >= words.size(); }
    bool take(std::string_view w) {
        if (done() || words[at].quoted || !iequals(words[at].text, w))
            return false;
        ++at;
        return true;
    }
    // The next word as a number; the error says why not.
    unsigned number(int64_t& out) {
        if (done())
            return kMediaMissingParameter;
        auto v = parseNumber(words[at].text);
        if (!v)
            return kMediaBadInteger;
        ++at;
        out = *v;
        return kMediaOk;
    }
};

MediaCommands::~MediaCommands() {
    for (unsigned id : opened_)
        devices_.close(id);
}

unsigned MediaCommands::send(std::string_view command, std::string* answer, NotifyWindow window,
                             size_t returnLength) {
    Call call;
    call.window = window;
    unsigned err = splitWords(command, call.words);
    if (err == kMediaOk) {
        // "notify" and "wait" may stand anywhere after the device name.
        std::erase_if(call.words, [&, i = size_t(0)](const Word& w) mutable {
            bool flag =
                i++ >= 2 && !w.quoted && (iequals(w.text, "notify") || iequals(w.text, "wait"));
            if (flag)
                (iequals(w.text, "notify") ? call.notify : call.wait) = true;
            return flag;
        });
        err = run(call);
    }
    // Without a buffer the answer is simply not wanted.
    if (err == kMediaOk && answer && !call.answer.empty() && call.answer.size() + 1 > returnLength)
        err = kMediaParamOverflow;
    if (answer)
        *answer = err == kMediaOk ? call.answer : std::string();
    if (observer_)
        observer_(command, err);
    return err;
}

unsigned MediaCommands::send(std::string_view command, char* buffer, size_t length,
                             NotifyWindow window) {
    std::string answer;
    unsigned err = send(command, buffer ? &answer : nullptr, window, length);
    if (buffer && length > 0) {
        size_t n = std::min(answer.size(), length - 1);
        std::memcpy(buffer, answer.data(), n);
        buffer[n] = '\0';
    }
    return err;
}

MediaDevice::NotifyHandler MediaCommands::notifier(NotifyWindow window, unsigned id) {
    if (window == 0 || !sink_)
        return {};
    return [sink = sink_, window, id](PlayEnd how) { sink({window, notifyCode(how), id}); };
}

unsigned MediaCommands::run(Call& call) {
    if (call.words.empty())
        return kMediaMissingCommandString;
    std::string cmd = asciiLower(call.words[0].text);
    if (cmd == "open")
        return open(call);
    bool known = cmd == "play" || cmd == "stop" || cmd == "pause" || cmd == "resume" ||
                 cmd == "seek" || cmd == "step" || cmd == "status" || cmd == "set" ||
                 cmd == "setaudio" || cmd == "info" || cmd == "close";
    if (!known)
        return knownButUnsupported(cmd) ? kMediaUnsupportedFunction : kMediaUnrecognizedCommand;
    if (call.words.size() < 2)
        return kMediaMissingDeviceName;
    const std::string& name = call.words[1].text;
    call.at = 2;

    if (cmd == "close" && iequals(name, "all") && !call.words[1].quoted) {
        if (!call.done())
            return kMediaUnrecognizedKeyword;
        for (unsigned id : std::set<unsigned>(opened_))
            devices_.close(id);
        opened_.clear();
        if (auto h = notifier(call.window, 0); call.notify && h)
            h(PlayEnd::Success);
        return kMediaOk;
    }
    unsigned id = devices_.find(name);
    MediaDevice* d = devices_.device(id);
    if (!d)
        return kMediaInvalidDeviceName;

    unsigned err = kMediaOk;
    if (cmd == "play") {
        std::optional<int64_t> from, to;
        bool repeat = false;
        while (!call.done() && err == kMediaOk) {
            int64_t v = 0;
            if (call.take("from"))
                err = call.number(v), from = v;
            else if (call.take("to"))
                err = call.number(v), to = v;
            else if (call.take("repeat"))
                repeat = true;
            else if (call.take("reverse"))
                err = kMediaUnsupportedFunction;
            else
                err = kMediaUnrecognizedKeyword;
        }
        // One thread: a play cannot block until it ends.
        if (err == kMediaOk && call.wait)
            err = kMediaUnsupportedFunction;
        if (err != kMediaOk)
            return err;
        d->setRepeat(repeat);
        return d->play(from, to, call.notify ? notifier(call.window, id) : nullptr)
                   ? kMediaOk
                   : kMediaOutOfRange;
    }
    if (cmd == "close") {
        if (!call.done())
            return kMediaUnrecognizedKeyword;
        devices_.close(id);
        opened_.erase(id);
        if (auto h = notifier(call.window, id); call.notify && h)
            h(PlayEnd::Success);
        return kMediaOk;
    }
    if (cmd == "stop" || cmd == "pause" || cmd == "resume") {
        if (!call.done())
            return kMediaUnrecognizedKeyword;
        if (cmd == "stop")
            d->stop();
        else if (cmd == "pause")
            d->pause();
        else
            d->resume();
    } else if (cmd == "seek") {
        if (!call.take("to"))
            return call.done() ? kMediaMissingParameter : kMediaUnrecognizedKeyword;
        bool ok;
        if (call.take("start"))
            ok = d->seekToStart();
        else if (call.take("end"))
            ok = d->seekToEnd();
        else {
            int64_t v = 0;
            if ((err = call.number(v)) != kMediaOk)
                return err;
            ok = d->seek(v);
        }
        if (!call.done())
            return kMediaUnrecognizedKeyword;
        if (!ok)
            return kMediaOutOfRange;
    } else if (cmd == "step") {
        int64_t by = 1;
        bool reverse = false;
        while (!call.done() && err == kMediaOk) {
            if (call.take("by"))
                err = call.number(by);
            else if (call.take("reverse"))
                reverse = true;
            else
                err = kMediaUnrecognizedKeyword;
        }
        if (err != kMediaOk)
            return err;
        if (!d->step(reverse ? -by : by))
            return kMediaUnsupportedFunction;
    } else if (cmd == "status") {
        if ((err = status(call, *d)) != kMediaOk)
            return err;
    } else if (cmd == "set") {
        if ((err = set(call, *d)) != kMediaOk)
            return err;
    } else if (cmd == "setaudio") {
        int64_t v = 0;
        if (!call.take("volume"))
            return call.done() ? kMediaMissingParameter : kMediaUnrecognizedKeyword;
        call.take("to");
        if ((err = call.number(v)) != kMediaOk)
            return err;
        if (!call.done())
            return kMediaUnrecognizedKeyword;
        if (v > 2000 || !d->setVolume(int(v)))
            return kMediaOutOfRange;
    } else if (cmd == "info") {
        if (call.take("file"))
            call.answer = d->fileName();
        else
            return call.done() ? kMediaMissingParameter : kMediaUnrecognizedKeyword;
        if (!call.done())
            return kMediaUnrecognizedKeyword;
    }
    // A command that completes at once notifies at once (and supersedes the
    // notification a play was waiting to send).
    if (call.notify && call.window != 0) {
        d->armNotify(notifier(call.window, id));
        d->finishNotify(PlayEnd::Success);
    }
    return kMediaOk;
}

unsigned MediaCommands::open(Call& call) {
    if (call.words.size() < 2)
        return kMediaMissingDeviceName;
    std::string element = call.words[1].text;
    // "waveaudio!file.wav": a device type before the file.
    if (size_t bang = element.find('!');
        !call.words[1].quoted && bang != std::string::npos && element.find_first_of("/\\") > bang)
        element = element.substr(bang + 1);
    std::string alias = element;
    call.at = 2;
    while (!call.done()) {
        if (call.take("alias") || call.take("type")) {
            if (call.done())
                return kMediaMissingStringArgument;
            if (iequals(call.words[call.at - 1].text, "alias"))
                alias = call.words[call.at].text;
            ++call.at;
        } else if (!call.take("shareable")) {
            return kMediaUnrecognizedKeyword;
        }
    }
    if (element.empty())
        return kMediaMissingDeviceName;
    if (devices_.find(alias) != 0)
        return kMediaDuplicateAlias;
    auto path = resolvePath(element);
    if (!path || isDirectory(*path)) {
        logLine("media", element + (path ? ": it is a folder" : ": no such file"));
        return kMediaFileNotFound;
    }
    unsigned id = devices_.create(alias);
    if (id == 0)
        return kMediaDuplicateAlias;
    if (!devices_.device(id)->open(*path)) {
        devices_.close(id);
        return kMediaInvalidFile;
    }
    opened_.insert(id);
    call.answer = std::to_string(id);
    if (auto h = notifier(call.window, id); call.notify && h)
        h(PlayEnd::Success);
    return kMediaOk;
}

unsigned MediaCommands::status(Call& call, MediaDevice& d) {
    if (call.done())
        return kMediaMissingParameter;
    std::string item;
    for (; !call.done(); ++call.at)
        item += (item.empty() ? "" : " ") + asciiLower(call.words[call.at].text);
    if (item == "position")
        call.answer = std::to_string(d.position());
    else if (item == "length")
        call.answer = std::to_string(d.length());
    else if (item == "start position")
        call.answer = std::to_string(d.start());
    else if (item == "mode")
        call.answer = mediaModeName(d.mode());
    else if (item == "ready" || item == "media present")
        call.answer = d.isOpen() ? "true" : "false";
    else if (item == "time format")
        call.answer = d.timeFormat() == TimeFormat::Frames ? "frames" : "milliseconds";
    else if (item == "number of tracks" || item == "current track")
        call.answer = "1";
    else if (item == "volume")
        call.answer = std::to_string(d.volume());
    else if (item == "speed")
        call.answer = std::to_string(d.speed());
    else
        return kMediaUnrecognizedKeyword;
    return kMediaOk;
}

unsigned MediaCommands::set(Call& call, MediaDevice& d) {
    if (call.take("time")) {
        if (!call.take("format"))
            return kMediaUnrecognizedKeyword;
        if (call.done())
            return kMediaMissingParameter;
        TimeFormat f;
        if (call.take("milliseconds") || call.take("ms"))
            f = TimeFormat::Milliseconds;
        else if (call.take("frames"))
            f = TimeFormat::Frames;
        else
            return kMediaBadTimeFormat;
        if (!call.done())
            return kMediaUnrecognizedKeyword;
        return d.setTimeFormat(f) ? kMediaOk : kMediaBadTimeFormat;
    }
    if (call.take("speed")) {
        int64_t v = 0;
        if (unsigned err = call.number(v); err != kMediaOk)
            return err;
        if (!call.done())
            return kMediaUnrecognizedKeyword;
        return v <= 4000 && d.setSpeed(int(v)) ? kMediaOk : kMediaOutOfRange;
    }
    return call.done() ? kMediaMissingParameter : kMediaUnrecognizedKeyword;
}

} // namespace platform
