// reltool disc check: whether a disc (a folder or a disc image) holds every
// file the title may open.

#include "command.h"
#include "disc_image_cmd.h"
#include "disc_inventory.h"
#include "platform/base/file_source.h"
#include "platform/base/files.h"

#include <iostream>
#include <sys/stat.h>

namespace reltool {
namespace {

int run(const Args& a);

Registration
    reg({"disc", "check DIR|IMAGE | list DIR|IMAGE | ls IMAGE [PATH] | extract IMAGE DIR",
         "content files the title may open on the disc in DIR, a folder or a disc image "
         "(through its path.inf): "
         "check prints the missing ones (exit 0 when none is missing), list prints all; "
         "a disc image (.iso, .cue, .nrg): ls lists a directory, extract copies its files into DIR",
         run});

int run(const Args& a) {
    if (auto status = runDiscImageCommand(a))
        return *status;
    if (a.size() != 2 || (a[0] != "check" && a[0] != "list"))
        return usage(reg.command);
    std::string dir = a[1];
    // An image is read as the folder of its files; one that cannot be read
    // says why rather than that its path.inf is missing.
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        std::string error;
        auto mounted = platform::mountImage(dir, &error);
        if (!mounted)
            return fail("disc", error);
        dir = *mounted;
    }
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    CContentLocation disc;
    if (!disc.LoadPathMap(dir + "path.inf", dir, dir))
        return fail("disc",
                    dir + "path.inf: " +
                        (disc.PathMapError().empty() ? "cannot be read" : disc.PathMapError()));
    auto files = DiscInventory(disc);
    int missing = 0;
    for (const auto& f : files) {
        bool present = platform::fileExists(f.path) && !platform::isDirectory(f.path);
        if (a[0] == "list")
            std::cout << (present ? "" : "missing\t") << f.name << "\t" << f.path << "\n";
        else if (!present) {
            std::cout << "missing\t" << f.name << "\t" << f.path << "\t(" << f.why << ")\n";
            ++missing;
        }
    }
    if (a[0] == "check")
        std::cout << files.size() << " files, " << missing << " missing\n";
    return missing ? 1 : 0;
}

} // namespace
} // namespace reltool
