#include "content/keyed_file.h"

#include "content/keyed_text.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <cstring>

using keyedtext::IsBlank;
using keyedtext::Trim;
using keyedtext::TrimRight;
using platform::appendCp1253AsUtf8;

namespace {

std::string& bareNameFolder() {
    static std::string folder = platform::programFolder();
    return folder;
}

bool hasSeparator(std::string_view path) {
    return path.find_first_of("/\\") != std::string_view::npos;
}

} // namespace

// --- CKeyedSection ---

std::string_view CKeyedSection::Name() const {
    return file_->SectionName(index_);
}

size_t CKeyedSection::LineCount() const {
    return file_->sections_[index_].lineCount;
}

std::string_view CKeyedSection::Line(size_t i) const {
    if (i >= LineCount())
        return {};
    const auto& line = file_->lines_[file_->sections_[index_].firstLine + i];
    return {file_->text_.data() + line.offset, line.length};
}

// --- CKeyedFile ---

void CKeyedFile::SetBareNameFolder(std::string folder) {
    bareNameFolder() = std::move(folder);
}

std::string CKeyedFile::BareNameFolder() {
    return bareNameFolder();
}

void CKeyedFile::Unload() {
    path_.clear();
    error_.clear();
    Clear();
}

void CKeyedFile::Clear() {
    loaded_ = false;
    text_.clear();
    text_.shrink_to_fit();
    lines_.clear();
    lines_.shrink_to_fit();
    sections_.clear();
    sections_.shrink_to_fit();
    sectionIndex_.Clear();
    keyIndex_.Clear();
}

bool CKeyedFile::Load(std::string_view path) {
    Unload();
    path_ = hasSeparator(path) ? std::string(path) : platform::joinPath(BareNameFolder(), path);

    // The callers go on without the file; the log says which it was and why.
    auto failed = [this](bool named) {
        platform::logLine("content", named ? error_ : path_ + ": " + error_);
        return false;
    };
    auto size = platform::fileSize(path_);
    if (!size) {
        error_ = "cannot open " + path_ +
                 (platform::isDirectory(path_) ? ": it is a folder" : ": no such file");
        return failed(true);
    }
    if (*size > kMaxFileSize) {
        error_ = path_ + " is too large (" + std::to_string(*size) + " bytes)";
        return failed(true);
    }
    auto data = platform::readFile(path_, kMaxFileSize);
    if (!data) {
        error_ = "cannot read " + path_;
        return failed(true);
    }
    if (!LoadBytes(*data, path_))
        return failed(false);
    return true;
}

bool CKeyedFile::LoadBytes(std::string_view bytes, std::string_view path) {
    std::string name(path); // may be path_ itself, which Unload clears
    Unload();
    path_ = std::move(name);
    if (!Parse(bytes)) {
        Clear(); // nothing of a half-read file is found
        return false;
    }
    BuildIndexes();
    loaded_ = true;
    return true;
}

bool CKeyedFile::Parse(std::string_view data) {
    // Text mode of the system the files were written on: Ctrl-Z ends the file.
    if (const void* eof = std::memchr(data.data(), 0x1A, data.size()))
        data = data.substr(0, size_t(static_cast<const char*>(eof) - data.data()));
    // A NUL ended each line's text there; look for one only when there is any.
    const bool hasNul = std::memchr(data.data(), 0, data.size()) != nullptr;

    // Offsets are 32-bit: the size limit keeps the text (at most three bytes
    // of UTF-8 per byte read, plus a NUL per item) below 4 GiB.
    static_assert(kMaxFileSize * 4 < (uint64_t(1) << 32));
    text_.reserve(data.size() + data.size() / 8 + 16);
    size_t lineNumber = 0;
    size_t pos = 0;
    while (pos < data.size()) {
        ++lineNumber;
        const char* start = data.data() + pos;
        const void* lf = std::memchr(start, '\n', data.size() - pos);
        size_t length = lf ? size_t(static_cast<const char*>(lf) - start) : data.size() - pos;
        pos += length + 1;

        // A long physical line is read in pieces, each a line of its own.
        for (size_t off = 0; off < length; off += kLinePiece) {
            std::string_view piece(start + off, std::min(kLinePiece, length - off));
            if (hasNul)
                if (const void* nul = std::memchr(piece.data(), 0, piece.size()))
                    piece = piece.substr(0, size_t(static_cast<const char*>(nul) - piece.data()));
            size_t first = 0;
            while (first < piece.size() && IsBlank(piece[first]))
                ++first;
            piece.remove_prefix(first);
            if (piece.empty() || piece.front() == ';')
                continue;

            if (piece.front() == '[') {
                size_t close = piece.find(']');
                if (close == std::string_view::npos) {
                    error_ = "line " + std::to_string(lineNumber) + ": section header without ']'";
                    return false;
                }
                Section s{uint32_t(text_.size()), 0, uint32_t(lines_.size()), 0};
                appendCp1253AsUtf8(text_, piece.substr(1, close - 1));
                s.nameLength = uint32_t(text_.size() - s.nameOffset);
                text_.push_back('\0');
                sections_.push_back(s);
                continue;
            }

            if (sections_.empty())
                continue;
            size_t eq = piece.find('=');
            if (eq == std::string_view::npos)
                continue;
            std::string_view key = TrimRight(piece.substr(0, eq));
            if (key.empty())
                continue;
            std::string_view value = Trim(piece.substr(eq + 1));
            Line line{uint32_t(text_.size()), 0, 0};
            appendCp1253AsUtf8(text_, key);
            line.keyLength = uint32_t(text_.size() - line.offset);
            text_.push_back('=');
            appendCp1253AsUtf8(text_, value);
            line.length = uint32_t(text_.size() - line.offset);
            text_.push_back('\0');
            lines_.push_back(line);
            ++sections_.back().lineCount;
        }
    }
    return true;
}

void CKeyedFile::BuildIndexes() {
    sectionIndex_.Reset(sections_.size());
    for (uint32_t s = 0; s < sections_.size(); ++s) {
        std::string_view name = SectionName(s);
        sectionIndex_.Put(HashName(name), s,
                          [&](uint32_t old) { return platform::iequals(SectionName(old), name); });
    }
    // A section's lines are contiguous, so "same section" is a range test.
    keyIndex_.Reset(lines_.size());
    for (uint32_t s = 0; s < sections_.size(); ++s) {
        const Section& sec = sections_[s];
        for (uint32_t l = sec.firstLine; l < sec.firstLine + sec.lineCount; ++l) {
            std::string_view key = LineKey(l);
            keyIndex_.Put(HashName(key, s), l, [&](uint32_t old) {
                return old >= sec.firstLine && platform::iequals(LineKey(old), key);
            });
        }
    }
}

std::optional<uint32_t> CKeyedFile::FindSectionIndex(std::string_view name) const {
    if (!loaded_)
        return std::nullopt;
    return sectionIndex_.Find(HashName(name),
                              [&](uint32_t s) { return platform::iequals(SectionName(s), name); });
}

const char* CKeyedFile::GetValue(std::string_view section, std::string_view key,
                                 const char* def) const {
    auto s = FindSectionIndex(section);
    if (!s)
        return def;
    const Section& sec = sections_[*s];
    auto l = keyIndex_.Find(HashName(key, *s), [&](uint32_t line) {
        return line >= sec.firstLine && line < sec.firstLine + sec.lineCount &&
               platform::iequals(LineKey(line), key);
    });
    if (!l)
        return def;
    return text_.c_str() + lines_[*l].offset + lines_[*l].keyLength + 1;
}

std::optional<CKeyedSection> CKeyedFile::FindSection(std::string_view section) const {
    auto s = FindSectionIndex(section);
    if (!s)
        return std::nullopt;
    return CKeyedSection(this, *s);
}

std::vector<std::string_view> CKeyedFile::SectionNames() const {
    std::vector<std::string_view> names;
    for (uint32_t s = 0; s < sections_.size() && loaded_; ++s)
        if (FindSectionIndex(SectionName(s)) == s)
            names.push_back(SectionName(s));
    return names;
}
