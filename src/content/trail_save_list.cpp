#include "content/trail_save_list.h"

#include "content/trail_archive.h"

#include <utility>

CTrailSaveList::~CTrailSaveList() {
    RemoveAll();
}

CTrailSaveList::CTrailSaveList(CTrailSaveList&& other) noexcept : items_(std::move(other.items_)) {
    other.items_.clear();
}

CTrailSaveList& CTrailSaveList::operator=(CTrailSaveList&& other) noexcept {
    if (this != &other) {
        RemoveAll();
        items_ = std::move(other.items_);
        other.items_.clear();
    }
    return *this;
}

bool CTrailSaveList::Add(std::string_view slideName, std::string_view title) {
    if (items_.size() >= kMaxCount)
        return false;
    items_.push_back(std::make_unique<CTrailSaveItem>(std::string(slideName), std::string(title)));
    return true;
}

CTrailSaveItem* CTrailSaveList::GetAt(ptrdiff_t position) {
    return Exists(position) ? items_[size_t(position)].get() : nullptr;
}

const CTrailSaveItem* CTrailSaveList::GetAt(ptrdiff_t position) const {
    return Exists(position) ? items_[size_t(position)].get() : nullptr;
}

bool CTrailSaveList::RemoveAt(ptrdiff_t position) {
    if (!Exists(position))
        return false;
    items_.erase(items_.begin() + position);
    return true;
}

bool CTrailSaveList::MoveUp(ptrdiff_t position) {
    if (!Exists(position) || !Exists(position - 1))
        return false;
    std::swap(items_[size_t(position)], items_[size_t(position - 1)]);
    return true;
}

bool CTrailSaveList::MoveDown(ptrdiff_t position) {
    if (!Exists(position) || !Exists(position + 1))
        return false;
    std::swap(items_[size_t(position)], items_[size_t(position + 1)]);
    return true;
}

void CTrailSaveList::RemoveAll() {
    while (!items_.empty())
        items_.pop_back();
}

bool CTrailSaveList::Serialize(CTrailArchive& ar) {
    if (!ar.IsStoring())
        return Read(ar);
    Write(ar);
    return true;
}

void CTrailSaveList::Write(CTrailArchive& ar) const {
    ar.WriteCount(uint32_t(items_.size()));
    for (const auto& item : items_)
        item->Write(ar);
}

bool CTrailSaveList::Read(CTrailArchive& ar) {
    auto count = ar.ReadCount("the item count");
    if (!count)
        return false;
    // Every item takes at least two bytes (two empty strings): a count beyond
    // that is refused before any item is made. A file cut short does that with
    // the count it was saved with; a count with its top byte set (text, a
    // picture, any other file's first bytes) is no trail a learner saved.
    if (*count > ar.Remaining() / 2) {
        ar.Fail("the item count " + std::to_string(*count) + " is more than the " +
                    TrailByteCount(ar.Remaining()) + " after it can hold",
                *count <= kMaxSavedCount);
        return false;
    }
    if (items_.size() + *count > kMaxCount) {
        ar.Fail("the trail would hold more items than a trail file can count");
        return false;
    }
    for (uint32_t i = 0; i < *count; ++i) {
        CTrailSaveItem item;
        if (!item.Read(ar, i))
            return false;
        items_.push_back(std::make_unique<CTrailSaveItem>(std::move(item)));
    }
    return true;
}

bool CTrailSaveList::operator==(const CTrailSaveList& other) const {
    if (items_.size() != other.items_.size())
        return false;
    for (size_t i = 0; i < items_.size(); ++i)
        if (!(*items_[i] == *other.items_[i]))
            return false;
    return true;
}
