#include "toolkit/font_spec.h"

#include "platform/base/text.h"

#include <cctype>
#include <vector>

namespace {

constexpr size_t kMaxFace = 128;
constexpr size_t kMaxWord = 64;
constexpr size_t kMaxWords = 3;
constexpr size_t kFaceKept = 31;
constexpr int kLargestSize = 10000; // beyond any screen, and no overflow

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A number directly followed by a unit word ("12pixels", "14pt").
bool parseSize(std::string_view word, int& size, std::string_view& unit) {
    size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+'))
        negative = word[i++] == '-';
    const size_t digits = i;
    long value = 0;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) {
        value = value * 10 + (word[i++] - '0');
        if (value > kLargestSize)
            return false;
    }
    if (i == digits || i == word.size())
        return false;
    size = int(negative ? -value : value);
    unit = word.substr(i);
    return true;
}

} // namespace

std::optional<platform::FontDescription> ParseFontSpec(std::string_view spec) {
    if (spec.empty() || spec[0] != '"')
        return std::nullopt;
    const size_t close = spec.find('"', 1);
    if (close == std::string_view::npos || close == 1 || close - 1 > kMaxFace)
        return std::nullopt;
    platform::FontDescription d;
    std::string face(spec.substr(1, close - 1));
    // The face is cut as the title stored it, in its own code page.
    std::string stored = platform::utf8ToCp1253(face);
    if (stored.size() > kFaceKept)
        stored.resize(kFaceKept);
    d.face = platform::cp1253ToUtf8(stored);
    d.weight = 0;

    std::vector<std::string_view> words;
    std::string_view rest = spec.substr(close + 1);
    while (words.size() < kMaxWords) {
        size_t b = 0;
        while (b < rest.size() && isBlank(rest[b]))
            ++b;
        size_t e = b;
        while (e < rest.size() && !isBlank(rest[e]))
            ++e;
        if (b == e)
            break;
        words.push_back(rest.substr(b, std::min(e - b, kMaxWord)));
        rest = rest.substr(e);
    }

    bool pixels = false, points = false;
    int size = 0;
    for (std::string_view w : words) {
        int n = 0;
        std::string_view unit;
        if (platform::iequals(w, "bold")) {
            d.weight = 700;
        } else if (platform::iequals(w, "italic")) {
            d.italic = true;
        } else if (parseSize(w, n, unit)) {
            // The last size word wins.
            pixels = platform::iequals(unit, "pixels");
            points = !pixels;
            size = n;
        }
    }
    if (pixels || words.empty())
        d.height = pixels ? -size : 0;
    else
        d.height = platform::pointSizeToHeight(points ? size * 10 : 0);
    return d;
}

bool CreateFontFromSpec(platform::FontPtr& font, std::string_view spec) {
    font.reset();
    auto d = ParseFontSpec(spec);
    if (!d)
        return false;
    font = platform::Font::create(*d);
    return font != nullptr;
}
