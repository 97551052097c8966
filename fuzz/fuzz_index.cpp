// An arbitrary index.ind read as the index screen reads it: every entry's
// title, every item's title and slide reference, and where GO would lead.
// A reference must lead to one of the two matrices or nowhere.

#include "content/content_paths.h"
#include "content/index_catalogue.h"
#include "fuzz_temp.h"
#include "screens/explore/index_rules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class OneFolder : public CContentPaths {
public:
    explicit OneFolder(std::string folder) : folder_(std::move(folder)) {}
    std::string ResolveContentPath(std::string_view name, bool) const override {
        return folder_ + "/" + std::string(name);
    }

private:
    std::string folder_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        std::string f = fuzzsupport::tempPath("fuzz_index");
        ::mkdir(f.c_str(), 0700);
        return f;
    }();
    fuzzsupport::writeFile(folder + "/index.ind", {reinterpret_cast<const char*>(data), size});
    OneFolder paths(folder);
    CIndexCatalogue index;
    if (!index.OpenIndex(paths, "index"))
        return 0;
    // The counts come from the file: walk no further than it could hold.
    const int entries = index.GetEntryCount();
    for (int e = 1; e <= entries && e <= int(size) + 1; ++e) {
        std::string title;
        index.GetEntryTitle(e, title);
        const int items = index.GetItemCount(e);
        for (int i = 1; i <= items && i <= int(size) + 1; ++i) {
            index.GetItemTitle(e, i, title);
            if (auto target = IndexGoTarget(index.GetItemLink(e, i))) {
                if (target->screen != (target->issues ? "CIssuesMatrix" : "CAspectMatrix"))
                    std::abort();
            }
        }
    }
    return 0;
}
