#pragma once
// Automation scripts: one command a line; a line whose first non-blank
// character is '#' is a comment, and commands with numeric arguments may end
// in a comment. The whole script is read before anything runs, so a mistake on
// any line stops the run before it starts.

#include "platform/base/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Move,
        Down,
        Up,
        Click,
        DoubleClick,
        Press,
        Key,
        Type,
        Screenshot,
        State,
        ExpectScreen,
        Quit,
        Monkey,
        Home
    };
    Kind kind = Kind::Quit;
    int line = 0;           // from 1
    int ms = 0;             // Wait
    Point pos;              // pointer commands
    int key = 0;            // Key: the virtual-key code
    uint32_t modifiers = 0; // Key: KeyModifier bits held with it ("key Alt+Space")
    char32_t ch = 0;        // Key given as a single character
    std::string text;       // Press, Type, Screenshot, ExpectScreen
    // Monkey: how many random events, the seed, and the controls never to click.
    int count = 0;
    int seed = 0;
    std::vector<std::string> names;
};

struct ScriptError {
    int line = 0;
    std::string reason;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;
};

// The longest single wait (a day), which keeps the virtual clock far from
// overflowing however long a script is.
inline constexpr int kMaxScriptWaitMs = 86'400'000;

ParsedScript parseScript(std::string_view text);

} // namespace platform
