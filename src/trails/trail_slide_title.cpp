#include "trails/trail_slide_title.h"

#include "content/keyed_file.h"

#include <cctype>

namespace {

bool IsBlank(std::string_view name) {
    static constexpr std::string_view kBlank = "blank";
    if (name.size() != kBlank.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kBlank[i])
            return false;
    return true;
}

} // namespace

std::optional<CTrailTitleSource> TrailTitleSource(const CPublishedSlide& slide) {
    if (IsBlank(slide.slideName))
        return std::nullopt;
    CTrailTitleSource source;
    source.textFile = slide.slideName.substr(0, 4) + ".txt";
    source.section = slide.slideName.substr(0, 6);
    source.key = "title" + std::to_string(slide.slideNumber);
    if (!slide.slideAvailable) {
        source.section = slide.quoteSlideName;
        source.suffix = " (Quote)";
    }
    return source;
}

std::string ReadTrailTitle(const CTrailTitleSource& source, std::string_view path) {
    CKeyedFile file;
    if (path.empty() || !file.Load(path))
        return {};
    const char* value = file.GetValue(source.section, source.key, "");
    return std::string(value ? value : "") + source.suffix;
}
