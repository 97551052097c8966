// path.inf resolution on arbitrary maps and names. The first line of the input
// is the file name to resolve, the rest the map. The walk must end, and the
// result is always the base folder, the map's sub-folders and the name.

#include "fuzz_temp.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "shell/content_location.h"
#include "shell/path_rule.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t lf = input.find('\n');
    std::string_view name = input.substr(0, lf);
    std::string_view map = lf == std::string_view::npos ? std::string_view() : input.substr(lf + 1);

    static const std::string path = fuzzsupport::tempPath("fuzz_path_map", ".inf");
    fuzzsupport::writeFile(path, map);
    static const std::string base = "/nonexistent-fuzz-base/";
    CContentLocation location;
    if (!location.LoadPathMap(path, base, "/nonexistent-fuzz-rapid/"))
        return 0;

    for (std::string_view sectionName : location.PathMap().SectionNames()) {
        auto section = location.PathMap().FindSection(sectionName);
        if (!section)
            __builtin_trap();
        for (std::string_view line : *section) {
            auto rule = CPathRule::Parse(line);
            size_t used = 0;
            if (rule && rule->Matches(name, 0, ".x", used) && used > name.size())
                __builtin_trap();
        }
    }

    std::string resolved = location.ResolveContentPath(name, true);
    std::string tail = platform::asciiLower(platform::fileNameOf(name));
    if (resolved.compare(0, base.size(), base) != 0 ||
        resolved.size() < base.size() + tail.size() ||
        resolved.compare(resolved.size() - tail.size(), tail.size(), tail) != 0)
        __builtin_trap();
    (void)location.IsContentPresent();
    return 0;
}
