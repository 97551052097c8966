#pragma once
// One slide of the learner's trail: the slide name it was added under (the
// key to its picture, page and texts) and the title shown for it in lists.

#include <string>
#include <string_view>

class CTrailArchive;

class CTrailSaveItem {
public:
    CTrailSaveItem() = default;
    CTrailSaveItem(std::string slideName, std::string title)
        : slideName_(std::move(slideName)), title_(std::move(title)) {}

    void SetSlideName(std::string_view name) { slideName_ = name; }
    const std::string& GetSlideName() const { return slideName_; }
    void SetTitle(std::string_view title) { title_ = title; }
    const std::string& GetTitle() const { return title_; }

    // The slide name, then the title, in either direction. When loading,
    // `position` (from 0) names the item in the reason of a failure; false
    // when the archive failed, and the item is unchanged then.
    bool Serialize(CTrailArchive& ar, size_t position = 0);
    void Write(CTrailArchive& ar) const;
    bool Read(CTrailArchive& ar, size_t position = 0);

    bool operator==(const CTrailSaveItem&) const = default;

private:
    std::string slideName_;
    std::string title_;
};
