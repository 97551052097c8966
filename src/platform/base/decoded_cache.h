#pragma once
// What was decoded from a file (a picture, a layout), kept for the next reader
// while the file stays as it was. A learner goes back and forth between the
// same screens, and decoding their pictures again each time is most of what a
// screen change costs. Entries are checked against the file's size and
// modification time on every look-up, so a file replaced or removed is read
// afresh; the least recently used entries go once the budget is spent.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Where a file is on disk and what it looked like when it was read.
struct FileStamp {
    std::string realPath;
    uint64_t size = 0;
    int64_t modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file a content path names (found as readFile finds it);
// nullopt when there is no such regular file.
std::optional<FileStamp> fileStamp(std::string_view path);

template <class T> class DecodedCache {
public:
    explicit DecodedCache(size_t budgetBytes) : budget_(budgetBytes) {}

    std::shared_ptr<const T> find(const FileStamp& stamp) {
        auto it = index_.find(stamp.realPath);
        if (it == index_.end())
            return nullptr;
        if (!(it->second->stamp == stamp)) {
            drop(it);
            return nullptr;
        }
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->value;
    }

    // Keeps `value`, which holds about `bytes` of memory. A value larger
    // than the whole budget is not kept.
    void put(const FileStamp& stamp, std::shared_ptr<const T> value, size_t bytes) {
        if (auto it = index_.find(stamp.realPath); it != index_.end())
            drop(it);
        if (!value || bytes > budget_)
            return;
        entries_.push_front({stamp, std::move(value), bytes});
        index_[stamp.realPath] = entries_.begin();
        used_ += bytes;
        while (used_ > budget_ && !entries_.empty())
            drop(index_.find(entries_.back().stamp.realPath));
    }

    void clear() {
        entries_.clear();
        index_.clear();
        used_ = 0;
    }
    size_t bytesUsed() const { return used_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const T> value;
        size_t bytes = 0;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void drop(typename std::unordered_map<std::string, Iterator>::iterator it) {
        used_ -= it->second->bytes;
        entries_.erase(it->second);
        index_.erase(it);
    }

    size_t budget_;
    size_t used_ = 0;
    std::list<Entry> entries_; // most recently used first
    std::unordered_map<std::string, Iterator> index_;
};

} // namespace platform
