#pragma once
// The index (index.ind): entries with a quoted title and numbered items, each
// item a slide reference and a quoted title.

#include "content/content_paths.h"
#include "content/data_reader.h"

#include <optional>
#include <string>
#include <string_view>

class CIndexCatalogue {
public:
    // Opens name + ".ind", resolved as a content file.
    bool OpenIndex(const CContentPaths& paths, std::string_view name);

    int GetEntryCount() const; // 0 when missing
    bool GetEntryTitle(int e, std::string& out) const;
    int GetItemCount(int e) const; // 0 when missing
    bool GetItemTitle(int e, int i, std::string& out) const;
    std::string GetItemLink(int e, int i) const; // empty when missing

    const CDataReader& Reader() const { return reader_; }

private:
    CDataReader reader_;
};

// The one index the program keeps.
CIndexCatalogue& IndexCatalogue();

// A slide reference of an index item: kind ("as" or "ci", any case), the
// religion code, the theme or issue code, '_' and the slide number.
struct CSlideReference {
    std::string prefix; // the text before the first '_'
    std::string number; // the text after the last '_'
};
// Splits at the underscores; nullopt when there is none.
std::optional<CSlideReference> SplitSlideReference(std::string_view link);
