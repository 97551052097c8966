#pragma once
// reltool's subcommands. Each lives in its own file and registers itself with
// a static Registration, so adding one is adding a file to CMakeLists.txt.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace reltool {

using Args = std::vector<std::string>;

struct Command {
    std::string name;
    std::string usage;   // the arguments, e.g. "FILE [SECTION]"
    std::string summary; // one line for `reltool help`
    // Returns the exit status: 0 success, 1 failure, 2 bad usage.
    std::function<int(const Args&)> run;
};

std::vector<Command>& commands();

// Registers at static initialisation; `command` is the registered copy's name
// and usage, for the command's own usage messages.
struct Registration {
    explicit Registration(Command c) : command(c) { commands().push_back(std::move(c)); }
    Command command;
};

// Prints "reltool NAME: MESSAGE" on standard error; returns 1 for `return fail(...)`.
int fail(std::string_view name, std::string_view message);
// Prints the usage line of a command on standard error; returns 2.
int usage(const Command& c);

} // namespace reltool
