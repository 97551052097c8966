// The settings profile reader and writer on arbitrary file content.

#include "fuzz_temp.h"
#include "platform/base/profile.h"
#include "platform/base/text.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzzsupport::tempPath("fuzz_profile", ".ini");
    fuzzsupport::writeFile(path, {reinterpret_cast<const char*>(data), size});
    platform::Profile p(path);
    for (const std::string& s : p.sections())
        for (const std::string& k : p.keys(s)) {
            (void)p.getBool(s, k, true);
            (void)p.getInt(s, k, 0);
        }
    p.write("Main", "Full Screen", "1");
    p.deleteKey("Path", "Browsing");
    platform::Profile again(path);
    if (again.readable() && again.getString("Main", "Full Screen") != "1")
        __builtin_trap();
    // The code page converters take the same bytes.
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string utf8 = platform::cp1253ToUtf8(text);
    if (platform::utf8ToCp1253(utf8) != text)
        __builtin_trap();
    (void)platform::utf8ToCp1253(text);
    return 0;
}
