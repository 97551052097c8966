#include "content/index_catalogue.h"

#include <algorithm>

namespace {

std::string entrySection(int e) {
    return "entry_" + std::to_string(e);
}
std::string itemKey(int i) {
    return "item" + std::to_string(i);
}

} // namespace

bool CIndexCatalogue::OpenIndex(const CContentPaths& paths, std::string_view name) {
    std::string file(name);
    file += ".ind";
    return reader_.Open(paths.ResolveContentPath(file, true));
}

// The counts a file states are bounded by what it holds, so that a damaged
// or hostile count cannot send the screens round a loop of billions: each
// entry has a section of its own, each item a line of its entry's section.
int CIndexCatalogue::GetEntryCount() const {
    int n = 0;
    reader_.ReadInt("index", "entries", n, 1);
    return int(std::min<size_t>(size_t(std::max(n, 0)), reader_.SectionCount()));
}

bool CIndexCatalogue::GetEntryTitle(int e, std::string& out) const {
    return reader_.ReadQuoted(entrySection(e), "title", out, 1);
}

int CIndexCatalogue::GetItemCount(int e) const {
    int n = 0;
    std::optional<CKeyedSection> section = reader_.FindSection(entrySection(e));
    if (!section)
        return 0;
    reader_.ReadInt(entrySection(e), "items", n, 1);
    return int(std::min<size_t>(size_t(std::max(n, 0)), section->LineCount()));
}

bool CIndexCatalogue::GetItemTitle(int e, int i, std::string& out) const {
    return reader_.ReadQuoted(entrySection(e), itemKey(i), out, 2);
}

std::string CIndexCatalogue::GetItemLink(int e, int i) const {
    std::string link;
    reader_.ReadString(entrySection(e), itemKey(i), link, 1);
    return link;
}

CIndexCatalogue& IndexCatalogue() {
    static CIndexCatalogue index;
    return index;
}

std::optional<CSlideReference> SplitSlideReference(std::string_view link) {
    size_t first = link.find('_');
    if (first == std::string_view::npos)
        return std::nullopt;
    size_t last = link.rfind('_');
    return CSlideReference{std::string(link.substr(0, first)), std::string(link.substr(last + 1))};
}
