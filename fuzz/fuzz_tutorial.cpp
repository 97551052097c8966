// An arbitrary tutorial.dat read as the tutorial reads it: the backdrop, each
// show's narration, and every picture's file, time and transition, as far as
// a show would go.

#include "content/tutorial_script.h"
#include "fuzz_temp.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

class OneFolder : public CContentPaths {
public:
    std::string ResolveContentPath(std::string_view name, bool) const override {
        return "/disc/" + std::string(name);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzzsupport::tempPath("fuzz_tutorial", ".dat");
    fuzzsupport::writeFile(path, {reinterpret_cast<const char*>(data), size});
    OneFolder paths;
    CTutorialScript script(paths);
    if (!script.Open(path))
        return 0;
    std::string file;
    (void)script.GetBackdrop(file);
    // The counts are the file's word, negative ones included: a show is only
    // ever walked picture by picture as its narration plays, so a few of each
    // are enough here. A show outside 1 to the count has no pictures.
    const int shows = script.GetShowCount();
    for (int s = 0; s <= 12 && (s <= shows + 1 || s < 2); ++s) {
        (void)script.GetShowAudio(s, file);
        const int pics = script.GetPicCount(s);
        if ((s < 1 || s > shows) && pics != -1)
            __builtin_trap();
        for (int p = 0; p <= pics + 1 && p <= 24; ++p) {
            if (script.GetPicFile(s, p, file) && file.rfind("/disc/", 0) != 0)
                __builtin_trap();
            (void)script.GetPicTime(s, p);
            (void)script.GetPicBlink(s, p);
        }
    }
    return 0;
}
