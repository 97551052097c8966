#include "content/trail_save_item.h"

#include "content/trail_archive.h"

bool CTrailSaveItem::Serialize(CTrailArchive& ar, size_t position) {
    if (!ar.IsStoring())
        return Read(ar, position);
    Write(ar);
    return true;
}

void CTrailSaveItem::Write(CTrailArchive& ar) const {
    ar.WriteString(slideName_);
    ar.WriteString(title_);
}

bool CTrailSaveItem::Read(CTrailArchive& ar, size_t position) {
    std::string item = "item " + std::to_string(position + 1);
    auto name = ar.ReadString(item + "'s slide name");
    auto title = ar.ReadString(item + "'s title");
    if (!name || !title)
        return false;
    slideName_ = std::move(*name);
    title_ = std::move(*title);
    return true;
}
