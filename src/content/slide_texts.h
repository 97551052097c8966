#pragma once
// Slide counts, titles, captions and the personal-view and quote markers of
// the aspect and issue slides, read from the slide-text files. Each lookup
// answers as if it opened and read the file anew; parsed files are kept and
// read again when their size or modification time changes.

#include "content/content_paths.h"
#include "content/keyed_file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CSlideTexts {
public:
    explicit CSlideTexts(const CContentPaths& paths) : paths_(paths) {}

    // n counts from 1. Counts are 0, texts empty and tests false when the
    // file can't be read or the key is missing.
    int AspectSlideCount(int religion, int theme);
    std::string AspectSlideTitle(int religion, int theme, int n);
    std::string AspectSlideCaption(int religion, int theme, int n);
    int IssueSlideCount(int religion, int issue);
    // How many of the first `count` slides have a title, up to the first
    // without one: what a list of titles can show, however large a damaged
    // "slides" value claims the series to be.
    int AspectTitledSlides(int religion, int theme, int count);
    int IssueTitledSlides(int religion, int issue, int count);
    std::string IssueSlideTitle(int religion, int issue, int n);
    std::string IssueSlideCaption(int religion, int issue, int n);
    bool IssueHasView(int religion, int issue, int n);
    bool IssueHasQuote(int religion, int issue, int n);
    // The values behind those markers: the personal view's name and the
    // quotation page's base name, empty when there is none.
    std::string IssueViewText(int religion, int issue, int n);
    std::string IssueQuoteText(int religion, int issue, int n);

private:
    struct Cached {
        std::string path;
        uint64_t size = 0;
        int64_t modified = 0;
        std::unique_ptr<CKeyedFile> file;
    };
    std::string Value(const std::string& fileName, const std::string& section,
                      const std::string& key);
    const CKeyedFile* File(const std::string& fileName);
    int Count(const std::string& fileName, const std::string& section);
    int Titled(const std::string& fileName, const std::string& section, int count);

    const CContentPaths& paths_;
    std::vector<Cached> cache_; // a handful of files: one per religion and kind
};
