#include "app/display_settings.h"

#include "platform/base/profile.h"
#include "platform/base/text.h"

#include <charconv>

namespace app {
namespace {

constexpr int kMaxScale = 16;

std::string warning(const char* key, const std::string& value, const char* expected,
                    const char* section = kDisplaySection) {
    return std::string("[") + section + "] " + key + "=" + value + " is not " + expected +
           "; ignored";
}

} // namespace

Options displayDefaults(const platform::Profile& profile, std::vector<std::string>& warnings) {
    Options o;
    if (auto scale = profile.get(kDisplaySection, "Scale"); scale && !scale->empty()) {
        int n = 0;
        const char* end = scale->data() + scale->size();
        auto [stop, ec] = std::from_chars(scale->data(), end, n);
        if (ec == std::errc() && stop == end && n >= 1 && n <= kMaxScale)
            o.scale = n;
        else if (platform::asciiLower(*scale) != "auto")
            warnings.push_back(warning("Scale", *scale, "a scale from 1 to 16 or auto"));
    }
    if (auto filter = profile.get(kDisplaySection, "Filter"); filter && !filter->empty()) {
        std::string f = platform::asciiLower(*filter);
        if (f == "nearest" || f == "linear")
            o.filter = f == "linear" ? Filter::Linear : Filter::Nearest;
        else
            warnings.push_back(warning("Filter", *filter, "nearest or linear"));
    }
    if (auto windowed = profile.get(kDisplaySection, "Windowed"); windowed && !windowed->empty()) {
        // getBool's fallback tells a word it does not know from "no".
        bool on = profile.getBool(kDisplaySection, "Windowed", true);
        bool off = !profile.getBool(kDisplaySection, "Windowed", false);
        if (on != off)
            o.windowed = on;
        else
            warnings.push_back(warning("Windowed", *windowed, "yes or no"));
    }
    if (auto language = profile.get(kDisplaySection, "Language"); language && !language->empty()) {
        std::string l = platform::asciiLower(*language);
        if (isMessageLanguage(l))
            o.language = l;
        else
            warnings.push_back(warning("Language", *language, "el or en"));
    }
    if (auto speech = profile.get(kAccessSection, "Speech"); speech && !speech->empty()) {
        bool on = profile.getBool(kAccessSection, "Speech", true);
        bool off = !profile.getBool(kAccessSection, "Speech", false);
        if (on != off)
            o.speech = on;
        else
            warnings.push_back(warning("Speech", *speech, "yes or no", kAccessSection));
    }
    return o;
}

} // namespace app
