#include "platform/base/riff.h"

#include <cstring>

namespace platform {

std::string fourccText(FourCC id) {
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i)
        s[size_t(i)] = char((id >> (8 * i)) & 0xFF);
    return s;
}

bool RiffReader::seek(size_t pos) {
    if (pos > data_.size())
        return false;
    pos_ = pos;
    return true;
}

std::optional<uint32_t> RiffReader::u32At(size_t pos) const {
    if (pos > data_.size() || data_.size() - pos < 4)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + pos);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::optional<RiffChunk> RiffReader::descend(const RiffChunk* parent, FourCC id, FourCC formType) {
    size_t limit = data_.size();
    if (parent && parent->end() < limit)
        limit = parent->end();
    size_t pos = pos_;
    while (pos + 8 <= limit) {
        RiffChunk c;
        c.id = *u32At(pos);
        c.size = *u32At(pos + 4);
        c.dataOffset = pos + 8;
        bool container = c.id == kRiffId || c.id == kListId;
        bool wellFormed = true;
        if (container) {
            auto type = u32At(c.dataOffset);
            wellFormed = type && c.size >= 4 && c.dataOffset + 4 <= limit;
            c.formType = type.value_or(0);
        }
        if (wellFormed && (id == 0 || c.id == id) &&
            (formType == 0 || !container || c.formType == formType)) {
            pos_ = c.dataOffset + (container ? 4 : 0);
            return c;
        }
        // Step over it, pad byte included; a size that overflows ends the search.
        size_t next = c.dataOffset + c.size + (c.size & 1);
        if (next <= pos)
            break;
        pos = next;
    }
    return std::nullopt;
}

bool RiffReader::ascend(const RiffChunk& chunk) {
    if (chunk.end() > data_.size())
        return false;
    // The pad byte of a chunk that ends the file may be missing.
    pos_ = chunk.end() + (chunk.size & 1);
    if (pos_ > data_.size())
        pos_ = data_.size();
    return true;
}

size_t RiffReader::read(void* out, size_t n) {
    size_t avail = data_.size() - pos_;
    if (n > avail)
        n = avail;
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
    return n;
}

std::optional<uint16_t> RiffReader::readU16() {
    unsigned char b[2];
    if (read(b, 2) != 2)
        return std::nullopt;
    return uint16_t(b[0] | b[1] << 8);
}

std::optional<uint32_t> RiffReader::readU32() {
    auto v = u32At(pos_);
    if (v)
        pos_ += 4;
    else
        pos_ = data_.size();
    return v;
}

std::optional<int32_t> RiffReader::readI32() {
    auto v = readU32();
    return v ? std::optional<int32_t>(int32_t(*v)) : std::nullopt;
}

std::optional<std::string_view> RiffReader::view(size_t pos, size_t n) const {
    if (pos > data_.size() || data_.size() - pos < n)
        return std::nullopt;
    return std::string_view(data_).substr(pos, n);
}

size_t RiffWriter::beginChunk(FourCC id, FourCC formType) {
    size_t token = data_.size();
    writeU32(id);
    writeU32(0);
    if (id == kRiffId || id == kListId)
        writeU32(formType);
    return token;
}

void RiffWriter::endChunk(size_t token) {
    uint32_t size = uint32_t(data_.size() - token - 8);
    for (int i = 0; i < 4; ++i)
        data_[token + 4 + size_t(i)] = char((size >> (8 * i)) & 0xFF);
    if (size & 1)
        data_ += '\0';
}

void RiffWriter::writeU16(uint16_t v) {
    data_ += char(v & 0xFF);
    data_ += char(v >> 8);
}

void RiffWriter::writeU32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        data_ += char((v >> (8 * i)) & 0xFF);
}

} // namespace platform
