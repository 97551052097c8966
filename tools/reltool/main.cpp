// reltool: one command line over the title's file formats.

#include "command.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace reltool {

std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}

int fail(std::string_view name, std::string_view message) {
    std::cerr << "reltool " << name << ": " << message << "\n";
    return 1;
}

int usage(const Command& c) {
    std::cerr << "usage: reltool " << c.name << (c.usage.empty() ? "" : " ") << c.usage << "\n";
    return 2;
}

namespace {

int help(const Args&) {
    std::vector<const Command*> sorted;
    for (const Command& c : commands())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const Command* a, const Command* b) { return a->name < b->name; });
    std::cout << "usage: reltool COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const Command* c : sorted) {
        std::string head = c->name + (c->usage.empty() ? "" : " " + c->usage);
        std::cout << "  " << head;
        if (head.size() < 30)
            std::cout << std::string(30 - head.size(), ' ');
        else
            std::cout << "\n  " << std::string(30, ' ');
        std::cout << c->summary << "\n";
    }
    return 0;
}

Registration helpCommand({"help", "", "this list", help});

} // namespace
} // namespace reltool

int main(int argc, char** argv) {
    using namespace reltool;
    std::string name = argc > 1 ? argv[1] : "help";
    if (name == "--help" || name == "-h")
        name = "help";
    Args args(argv + (argc > 1 ? 2 : 1), argv + argc);
    for (const Command& c : commands())
        if (c.name == name)
            return c.run(args);
    std::cerr << "reltool: unknown command '" << name << "' (reltool help lists them)\n";
    return 2;
}
