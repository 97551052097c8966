// reltool resolve: content file names through path.inf, as the title finds them.

#include "command.h"
#include "shell/content_location.h"

#include <iostream>
#include <optional>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"resolve",
                  "--map FILE [--base DIR] [--rapid DIR] [--no-rapid] NAME... | --map FILE --test",
                  "full paths of content files through a path.inf map; --test: present or absent "
                  "(exit 0 or 1)",
                  run});

int run(const Args& a) {
    std::optional<std::string> map, base, rapid;
    bool preferRapid = true, test = false;
    std::vector<std::string> names;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& arg = a[i];
        auto value = [&](std::optional<std::string>& out) {
            if (i + 1 >= a.size() || out)
                return false;
            out = a[++i];
            return true;
        };
        if (arg == "--map" || arg == "--base" || arg == "--rapid") {
            if (!value(arg == "--map" ? map : arg == "--base" ? base : rapid))
                return usage(reg.command);
        } else if (arg == "--no-rapid") {
            preferRapid = false;
        } else if (arg == "--test") {
            test = true;
        } else if (arg == "--") {
            names.insert(names.end(), a.begin() + long(i) + 1, a.end());
            break;
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            fail("resolve", "unknown option " + arg);
            return usage(reg.command);
        } else {
            names.push_back(arg);
        }
    }
    if (!map || map->empty() || (test ? !names.empty() : names.empty()))
        return usage(reg.command);

    // A folder not given is the current one.
    auto folder = [](const std::optional<std::string>& f) {
        return f && !f->empty() ? *f : std::string("./");
    };
    CContentLocation location;
    if (!location.LoadPathMap(*map, folder(base), folder(rapid)))
        return fail("resolve", "cannot load the map: " + location.PathMapError());
    if (test) {
        bool present = location.IsContentPresent();
        std::cout << (present ? "present" : "absent") << "\n";
        return present ? 0 : 1;
    }
    for (const std::string& name : names)
        std::cout << location.ResolveContentPath(name, preferRapid) << "\n";
    return 0;
}

} // namespace
} // namespace reltool
