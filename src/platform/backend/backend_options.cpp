#include "platform/backend/backend_options.h"

#include "platform/backend/drive_table.h"

#include <charconv>

namespace platform {
namespace {

bool parseSize(std::string_view s, Size& out) {
    size_t x = s.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    int w = 0, h = 0;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    if (a.ec != std::errc() || a.ptr != s.data() + x || b.ec != std::errc() ||
        b.ptr != s.data() + s.size())
        return false;
    // Big enough for the title's 640 x 480 screens, small enough to allocate.
    if (w < 320 || h < 200 || w > 8192 || h > 8192)
        return false;
    out = {w, h};
    return true;
}

} // namespace

bool takeBackendOptions(std::vector<std::string>& args, BackendOptions& out, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--script") {
            if (!value(v))
                return false;
            out.script = v;
            out.headless = true;
        } else if (a == "--desktop") {
            if (!value(v))
                return false;
            if (!parseSize(v, out.desktop)) {
                error = "--desktop expects WIDTHxHEIGHT (320x200 to 8192x8192), not \"" + v + "\"";
                return false;
            }
        } else if (a == "--drive") {
            if (!value(v))
                return false;
            DriveTable probe;
            if (!probe.pinFromArgument(v)) {
                error =
                    "--drive expects LETTER=FOLDER with a letter from d to z, not \"" + v + "\"";
                return false;
            }
            out.drives.push_back(v);
        } else if (a == "--scale") {
            if (!value(v))
                return false;
            int n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 || n > 16) {
                error = "--scale expects a whole factor from 1 to 16, not \"" + v + "\"";
                return false;
            }
            out.scale = n;
        } else if (a == "--filter") {
            if (!value(v))
                return false;
            if (v != "linear" && v != "nearest") {
                error = "--filter expects \"nearest\" or \"linear\", not \"" + v + "\"";
                return false;
            }
            out.linearFilter = v == "linear";
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return true;
}

} // namespace platform
