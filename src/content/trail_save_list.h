#pragma once
// The learner's trail: an ordered list of owned items, positions from 0,
// duplicates allowed. The application object owns the current one; the trail
// editor changes it and the trail viewer shows it.

#include "content/trail_save_item.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CTrailArchive;

class CTrailSaveList {
public:
    CTrailSaveList() = default;
    ~CTrailSaveList();
    CTrailSaveList(CTrailSaveList&&) noexcept;
    CTrailSaveList& operator=(CTrailSaveList&&) noexcept;
    CTrailSaveList(const CTrailSaveList&) = delete;
    CTrailSaveList& operator=(const CTrailSaveList&) = delete;

    // Appends a new item. False only when the list already holds as many items
    // as a .tsi count can say.
    bool Add(std::string_view slideName, std::string_view title);
    size_t GetCount() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }
    // The item at `position`, or null outside 0 .. count - 1. Items keep their
    // address while they are in the list, whatever moves around them.
    CTrailSaveItem* GetAt(ptrdiff_t position);
    const CTrailSaveItem* GetAt(ptrdiff_t position) const;
    // Deletes the item; false when there was none.
    bool RemoveAt(ptrdiff_t position);
    // Swap the item with the one before (after) it; false, and nothing
    // changes, unless both positions exist.
    bool MoveUp(ptrdiff_t position);
    bool MoveDown(ptrdiff_t position);
    // Deletes every item, from the last to the first.
    void RemoveAll();

    // Storing writes the count and every item. Loading appends the items it
    // reads to those already held; it stops at the first fault, keeping the
    // items read before it, and returns false (the reason is in the archive).
    bool Serialize(CTrailArchive& ar);
    void Write(CTrailArchive& ar) const;
    bool Read(CTrailArchive& ar);

    bool operator==(const CTrailSaveList& other) const;

    // The most items a .tsi file can count.
    static constexpr size_t kMaxCount = UINT32_MAX;
    // Beyond any trail saved one slide at a time (its file would pass 32 MB):
    // a file that gives more is not a trail file cut short.
    static constexpr uint32_t kMaxSavedCount = 0xFFFFFF;

private:
    bool Exists(ptrdiff_t position) const {
        return position >= 0 && size_t(position) < items_.size();
    }

    std::vector<std::unique_ptr<CTrailSaveItem>> items_;
};
