// reltool profile: read and change a settings profile.

#include "command.h"
#include "platform/base/profile.h"

#include <iostream>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"profile", "FILE [SECTION [KEY [VALUE|--delete]]]",
                  "list, read, set or delete settings of a profile", run});

int run(const Args& a) {
    if (a.empty() || a.size() > 4)
        return usage(reg.command);
    platform::Profile profile(a[0]);
    if (!profile.readable())
        return fail("profile", profile.lastError());
    if (a.size() == 1) {
        for (const std::string& s : profile.sections())
            std::cout << "[" << s << "]\n";
        return 0;
    }
    if (a.size() == 2) {
        for (const std::string& k : profile.keys(a[1]))
            std::cout << k << "=" << profile.getString(a[1], k) << "\n";
        return 0;
    }
    if (a.size() == 3) {
        auto v = profile.get(a[1], a[2]);
        if (!v)
            return fail("profile", "no key " + a[2] + " in section " + a[1]);
        std::cout << *v << "\n";
        return 0;
    }
    bool ok = a[3] == "--delete" ? profile.deleteKey(a[1], a[2]) : profile.write(a[1], a[2], a[3]);
    return ok ? 0 : fail("profile", profile.lastError());
}

} // namespace
} // namespace reltool
