#include "screens/explore/index_rules.h"

#include "content/index_catalogue.h"
#include "content/vocabulary.h"

#include <algorithm>
#include <charconv>

int IndexScrollMax(int contentHeight, int windowHeight) {
    if (contentHeight <= windowHeight)
        return 0;
    return (contentHeight + kIndexScrollStep - windowHeight) / kIndexScrollStep;
}

int ClampIndexOffset(int offset, int contentHeight, int windowHeight) {
    return std::clamp(offset, std::min(0, windowHeight - contentHeight), 0);
}

int IndexScrollOffset(int thumbPos, int contentHeight, int windowHeight) {
    return ClampIndexOffset(-thumbPos * kIndexScrollStep, contentHeight, windowHeight);
}

int IndexBlockHeight(int textHeight) {
    int steps = (std::max(textHeight, 1) + kIndexScrollStep - 1) / kIndexScrollStep;
    return steps * kIndexScrollStep;
}

namespace {

std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// The leading decimal digits; 0 without any.
int LeadingNumber(std::string_view text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

std::string_view Part(std::string_view text, size_t from) {
    return from < text.size() ? text.substr(from, 2) : std::string_view();
}

} // namespace

std::optional<CIndexTarget> IndexGoTarget(std::string_view link) {
    std::optional<CSlideReference> ref = SplitSlideReference(link);
    if (!ref)
        return std::nullopt;
    const std::string kind = Lowered(Part(ref->prefix, 0));
    if (kind != "as" && kind != "ci")
        return std::nullopt;
    CIndexTarget target;
    target.issues = kind == "ci";
    target.screen = target.issues ? "CIssuesMatrix" : "CAspectMatrix";
    target.religion = ReligionIndex(Part(ref->prefix, 2));
    target.subject =
        target.issues ? IssueIndex(Part(ref->prefix, 4)) : ThemeIndex(Part(ref->prefix, 4));
    target.slide = LeadingNumber(ref->number);
    return target;
}
