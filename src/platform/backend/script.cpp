#include "platform/backend/script.h"

#include "platform/backend/keys.h"
#include "platform/base/text.h"

#include <charconv>
#include <limits>

namespace platform {
namespace {

using Kind = ScriptCommand::Kind;

struct Verb {
    std::string_view name;
    Kind kind;
};

constexpr Verb kVerbs[] = {
    {"wait", Kind::Wait},   {"move", Kind::Move},
    {"down", Kind::Down},   {"up", Kind::Up},
    {"click", Kind::Click}, {"dblclick", Kind::DoubleClick},
    {"press", Kind::Press}, {"key", Kind::Key},
    {"type", Kind::Type},   {"screenshot", Kind::Screenshot},
    {"state", Kind::State}, {"expect-screen", Kind::ExpectScreen},
    {"quit", Kind::Quit},   {"monkey", Kind::Monkey},
    {"home", Kind::Home},
};

constexpr int kMaxCoordinate = 100'000;
constexpr int kMaxMonkeyEvents = 100'000'000;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits off the first blank-separated word.
std::string_view nextWord(std::string_view& rest) {
    size_t i = 0;
    while (i < rest.size() && isBlank(rest[i]))
        ++i;
    size_t j = i;
    while (j < rest.size() && !isBlank(rest[j]))
        ++j;
    std::string_view word = rest.substr(i, j - i);
    rest.remove_prefix(j);
    return word;
}

std::optional<int> parseInt(std::string_view s, int lo, int hi) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        return std::nullopt;
    return v;
}

// Numeric arguments, then nothing but an optional comment.
bool numbers(std::string_view rest, int* out, int count, int lo, int hi, std::string& why) {
    for (int i = 0; i < count; ++i) {
        std::string_view w = nextWord(rest);
        if (w.empty() || w[0] == '#') {
            why = count == 1 ? "expects a number" : "expects " + std::to_string(count) + " numbers";
            return false;
        }
        auto v = parseInt(w, lo, hi);
        if (!v) {
            why = "not a number in range: \"" + std::string(w) + "\"";
            return false;
        }
        out[i] = *v;
    }
    std::string_view extra = trim(rest);
    if (!extra.empty() && extra[0] != '#') {
        why = "unexpected text: \"" + std::string(extra) + "\"";
        return false;
    }
    return true;
}

// monkey COUNT SEED [avoid NAME...]
bool parseMonkey(std::string_view rest, ScriptCommand& cmd, std::string& why) {
    std::string_view countWord = nextWord(rest);
    std::string_view seedWord = nextWord(rest);
    auto count = parseInt(countWord, 1, kMaxMonkeyEvents);
    auto seed = parseInt(seedWord, 0, std::numeric_limits<int>::max());
    if (!count || !seed) {
        why = "expects an event count and a seed";
        return false;
    }
    cmd.count = *count;
    cmd.seed = *seed;
    std::string_view word = nextWord(rest);
    if (word.empty() || word[0] == '#')
        return true;
    if (word != "avoid") {
        why = "unexpected text: \"" + std::string(word) + "\"";
        return false;
    }
    for (word = nextWord(rest); !word.empty() && word[0] != '#'; word = nextWord(rest))
        cmd.names.emplace_back(word);
    if (cmd.names.empty()) {
        why = "avoid expects names";
        return false;
    }
    return true;
}

bool parseLine(std::string_view line, ScriptCommand& cmd, std::string& why) {
    std::string_view rest = line;
    std::string_view verb = nextWord(rest);
    const Verb* found = nullptr;
    for (const Verb& v : kVerbs)
        if (v.name == verb)
            found = &v;
    if (!found) {
        why = "unknown command \"" + std::string(verb) + "\"";
        return false;
    }
    cmd.kind = found->kind;
    // Text arguments run to the end of the line, inner blanks kept.
    std::string_view arg = rest;
    while (!arg.empty() && isBlank(arg.front()))
        arg.remove_prefix(1);
    switch (cmd.kind) {
    case Kind::Wait:
        return numbers(rest, &cmd.ms, 1, 0, kMaxScriptWaitMs, why);
    case Kind::Move:
    case Kind::Down:
    case Kind::Up:
    case Kind::Click:
    case Kind::DoubleClick: {
        int xy[2];
        if (!numbers(rest, xy, 2, -kMaxCoordinate, kMaxCoordinate, why))
            return false;
        cmd.pos = {xy[0], xy[1]};
        return true;
    }
    case Kind::State:
    case Kind::Quit:
    case Kind::Home:
        return numbers(rest, nullptr, 0, 0, 0, why);
    case Kind::Monkey:
        return parseMonkey(rest, cmd, why);
    case Kind::Key: {
        std::string_view name = trim(arg);
        if (auto chord = keyChordFromName(name)) {
            cmd.key = chord->key;
            cmd.modifiers = chord->modifiers;
            return true;
        }
        size_t pos = 0;
        char32_t c = name.empty() ? 0 : nextUtf8(name, pos);
        if (!name.empty() && pos == name.size() && c != 0xFFFD) {
            cmd.ch = c;
            cmd.key = keyForChar(c).value_or(0);
            return true;
        }
        why = name.empty() ? "expects a key name" : "unknown key \"" + std::string(name) + "\"";
        return false;
    }
    case Kind::Type:
        if (arg.empty()) {
            why = "expects text";
            return false;
        }
        cmd.text = std::string(arg);
        return true;
    case Kind::Press:
    case Kind::Screenshot:
    case Kind::ExpectScreen:
        cmd.text = std::string(trim(arg));
        if (cmd.text.empty()) {
            why = cmd.kind == Kind::Screenshot ? "expects a file name" : "expects a name";
            return false;
        }
        return true;
    }
    return false;
}

} // namespace

ParsedScript parseScript(std::string_view text) {
    ParsedScript out;
    int lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string_view body = trim(line);
        if (body.empty() || body[0] == '#')
            continue;
        if (line.find('\0') != std::string_view::npos) {
            out.error = ScriptError{lineNo, "a zero byte in the line"};
            out.commands.clear();
            return out;
        }
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string why;
        if (!parseLine(body, cmd, why)) {
            out.error = ScriptError{lineNo, std::move(why)};
            out.commands.clear();
            return out;
        }
        out.commands.push_back(std::move(cmd));
    }
    return out;
}

} // namespace platform
