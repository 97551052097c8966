#include "content/slide_texts.h"

#include "content/content_names.h"
#include "content/fields.h"
#include "platform/base/decoded_cache.h"
#include "platform/base/files.h"

#include <algorithm>

namespace {

constexpr size_t kMaxCached = 32;

struct Stamp {
    uint64_t size;
    int64_t modified;
};

std::optional<Stamp> stampOf(const std::string& path) {
    // Through the file layer, so that a file on a disc image has one too.
    auto stamp = platform::fileStamp(path);
    if (!stamp)
        return std::nullopt;
    return Stamp{stamp->size, stamp->modifiedNs};
}

} // namespace

const CKeyedFile* CSlideTexts::File(const std::string& fileName) {
    std::string path = paths_.ResolveContentPath(fileName, true);
    auto stamp = stampOf(path);
    auto it = cache_.begin();
    while (it != cache_.end() && it->path != path)
        ++it;
    if (it != cache_.end()) {
        if (stamp && it->size == stamp->size && it->modified == stamp->modified)
            return it->file.get();
        cache_.erase(it);
    }
    if (!stamp)
        return nullptr;
    auto file = std::make_unique<CKeyedFile>();
    if (!file->Load(path))
        return nullptr;
    if (cache_.size() >= kMaxCached)
        cache_.erase(cache_.begin());
    cache_.push_back({path, stamp->size, stamp->modified, std::move(file)});
    return cache_.back().file.get();
}

std::string CSlideTexts::Value(const std::string& fileName, const std::string& section,
                               const std::string& key) {
    const CKeyedFile* file = File(fileName);
    const char* value = file ? file->GetValue(section, key, nullptr) : nullptr;
    return value ? value : "";
}

int CSlideTexts::Count(const std::string& fileName, const std::string& section) {
    // A series has no fewer than no slides.
    return std::max(0, ReadDecimal(Value(fileName, section, "slides")));
}

int CSlideTexts::Titled(const std::string& fileName, const std::string& section, int count) {
    const CKeyedFile* file = File(fileName);
    int n = 0;
    while (file && n < count && file->GetValue(section, "title" + std::to_string(n + 1), nullptr))
        ++n;
    return n;
}

int CSlideTexts::AspectSlideCount(int religion, int theme) {
    return Count(AspectTextFile(religion), AspectTextSection(religion, theme));
}

int CSlideTexts::AspectTitledSlides(int religion, int theme, int count) {
    return Titled(AspectTextFile(religion), AspectTextSection(religion, theme), count);
}

std::string CSlideTexts::AspectSlideTitle(int religion, int theme, int n) {
    return Value(AspectTextFile(religion), AspectTextSection(religion, theme),
                 "title" + std::to_string(n));
}

std::string CSlideTexts::AspectSlideCaption(int religion, int theme, int n) {
    return Value(AspectTextFile(religion), AspectTextSection(religion, theme),
                 "caption" + std::to_string(n));
}

int CSlideTexts::IssueSlideCount(int religion, int issue) {
    return Count(IssueTextFile(religion), IssueTextSection(religion, issue));
}

int CSlideTexts::IssueTitledSlides(int religion, int issue, int count) {
    return Titled(IssueTextFile(religion), IssueTextSection(religion, issue), count);
}

std::string CSlideTexts::IssueSlideTitle(int religion, int issue, int n) {
    return Value(IssueTextFile(religion), IssueTextSection(religion, issue),
                 "title" + std::to_string(n));
}

std::string CSlideTexts::IssueSlideCaption(int religion, int issue, int n) {
    return Value(IssueTextFile(religion), IssueTextSection(religion, issue),
                 "caption" + std::to_string(n));
}

bool CSlideTexts::IssueHasView(int religion, int issue, int n) {
    return !IssueViewText(religion, issue, n).empty();
}

bool CSlideTexts::IssueHasQuote(int religion, int issue, int n) {
    return !IssueQuoteText(religion, issue, n).empty();
}

std::string CSlideTexts::IssueViewText(int religion, int issue, int n) {
    return Value(IssueTextFile(religion), IssueTextSection(religion, issue),
                 "view" + std::to_string(n));
}

std::string CSlideTexts::IssueQuoteText(int religion, int issue, int n) {
    return Value(IssueTextFile(religion), IssueTextSection(religion, issue),
                 "quote" + std::to_string(n));
}
