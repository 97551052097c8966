// The keyed-file parser on arbitrary file content: whatever loads answers
// consistently for every name it reports.

#include "content/data_reader.h"
#include "fuzz_temp.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzzsupport::tempPath("fuzz_keyed_file", ".txt");
    fuzzsupport::writeFile(path, {reinterpret_cast<const char*>(data), size});
    CDataReader reader;
    bool loaded = reader.Open(path);
    if (loaded != reader.IsLoaded())
        __builtin_trap();
    for (std::string_view name : reader.SectionNames()) {
        auto section = reader.FindSection(name);
        if (!section)
            __builtin_trap();
        for (std::string_view line : *section) {
            size_t eq = line.find('=');
            if (eq == std::string_view::npos || eq == 0)
                __builtin_trap();
            // Every stored key finds a value (its own or a later duplicate's).
            std::string key(line.substr(0, eq));
            if (!reader.GetValue(name, key))
                __builtin_trap();
            int n = 0;
            std::string text;
            for (int field = 0; field <= 4; ++field) {
                (void)reader.ReadInt(name, key, n, field);
                (void)reader.ReadString(name, key, text, field);
                (void)reader.ReadQuoted(name, key, text, field);
            }
        }
    }
    return 0;
}
