#pragma once
// Keyed data files: named sections of key=value lines, the format of the
// index, the tutorial script, the quiz questions, the slide texts and path.inf.
// The whole file is parsed once; every lookup is answered from memory.

#include "content/name_index.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CKeyedFile;

// A section found by CKeyedFile::FindSection: its stored lines, each the text
// "key=value", in file order. Valid until the next load or unload of its file.
class CKeyedSection {
public:
    std::string_view Name() const;
    size_t LineCount() const;
    std::string_view Line(size_t i) const; // "key=value"

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        Iterator(const CKeyedSection* s, size_t i) : section_(s), i_(i) {}
        std::string_view operator*() const { return section_->Line(i_); }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

    private:
        const CKeyedSection* section_;
        size_t i_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, LineCount()}; }

private:
    friend class CKeyedFile;
    CKeyedSection(const CKeyedFile* file, uint32_t index) : file_(file), index_(index) {}
    const CKeyedFile* file_;
    uint32_t index_;
};

class CKeyedFile {
public:
    CKeyedFile() = default;
    explicit CKeyedFile(std::string_view path) { Load(path); }
    virtual ~CKeyedFile() = default;
    CKeyedFile(const CKeyedFile&) = delete;
    CKeyedFile& operator=(const CKeyedFile&) = delete;

    // Discards what was held, then reads the whole file. False when the file
    // can't be read or a section header lacks its ']'; nothing is found then.
    // A bare file name (no folder separator) is looked for in BareNameFolder().
    bool Load(std::string_view path);
    // The same from the file's bytes as read; `path` is only kept as Path().
    bool LoadBytes(std::string_view bytes, std::string_view path = {});
    void Unload();

    // The value of key in section (converted to UTF-8), or def when there is
    // none. The text stays valid until the next load or unload.
    const char* GetValue(std::string_view section, std::string_view key,
                         const char* def = nullptr) const;

    std::optional<CKeyedSection> FindSection(std::string_view section) const;

    // Names of the sections that lookups can find, in file order (a section
    // hidden by a later one of the same name is left out).
    std::vector<std::string_view> SectionNames() const;
    // How many sections the file holds: more than any count of numbered
    // sections it states can be true.
    size_t SectionCount() const { return loaded_ ? sections_.size() : 0; }

    bool IsLoaded() const { return loaded_; }
    const std::string& Path() const { return path_; }
    // Why the last load failed, for tools; empty after a successful one.
    const std::string& LoadError() const { return error_; }

    // Where a bare file name is looked for: the program's own folder unless
    // set otherwise (the original looked in the system folder).
    static void SetBareNameFolder(std::string folder);
    static std::string BareNameFolder();

    // Files larger than this are refused rather than read.
    static constexpr uint64_t kMaxFileSize = uint64_t(256) << 20;
    // Pieces a long physical line is cut into, in bytes of the file.
    static constexpr size_t kLinePiece = 4096;

private:
    friend class CKeyedSection;
    struct Line {
        uint32_t offset; // of "key=value" in text_
        uint32_t keyLength;
        uint32_t length; // of the whole stored line
    };
    struct Section {
        uint32_t nameOffset;
        uint32_t nameLength;
        uint32_t firstLine;
        uint32_t lineCount;
    };

    void Clear();
    bool Parse(std::string_view data);
    void BuildIndexes();
    std::string_view SectionName(uint32_t s) const {
        return {text_.data() + sections_[s].nameOffset, sections_[s].nameLength};
    }
    std::string_view LineKey(uint32_t l) const {
        return {text_.data() + lines_[l].offset, lines_[l].keyLength};
    }
    std::optional<uint32_t> FindSectionIndex(std::string_view name) const;

    std::string path_;
    std::string error_;
    bool loaded_ = false;
    std::string text_; // every stored name and line, each followed by a NUL
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    CNameIndex sectionIndex_; // section name -> section
    CNameIndex keyIndex_;     // (section, key) -> line
};
