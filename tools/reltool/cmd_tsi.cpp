// reltool tsi: list and write .tsi trail files.

#include "command.h"
#include "content/trail_file.h"

#include <iostream>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"tsi", "dump FILE | make OUT SLIDE=TITLE...",
                  "list the items of a trail file, or write one from slide names and titles", run});

int dump(const std::string& path) {
    CTrailFileRead read = ReadTrailFile(path);
    if (read.count)
        std::cout << "items " << *read.count << "\n";
    for (size_t i = 0; i < read.items.GetCount(); ++i) {
        const CTrailSaveItem* item = read.items.GetAt(ptrdiff_t(i));
        std::cout << item->GetSlideName() << "\t" << item->GetTitle() << "\n";
    }
    std::cout.flush();
    if (read.Complete())
        return 0;
    std::cerr << "error: " << read.error << "\n";
    return 1;
}

int make(const Args& a) {
    CTrailSaveList trail;
    for (size_t i = 2; i < a.size(); ++i) {
        // The slide name ends at the first '='; a title may hold more.
        size_t eq = a[i].find('=');
        if (eq == std::string::npos)
            return usage(reg.command);
        trail.Add(std::string_view(a[i]).substr(0, eq), std::string_view(a[i]).substr(eq + 1));
    }
    std::string error;
    if (!SaveTrailFile(a[1], trail, &error)) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    return 0;
}

int run(const Args& a) {
    if (a.size() == 2 && a[0] == "dump")
        return dump(a[1]);
    if (a.size() >= 2 && a[0] == "make")
        return make(a);
    return usage(reg.command);
}

} // namespace
} // namespace reltool
