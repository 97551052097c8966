#pragma once
// RIFF files in the Windows multimedia convention: a chunk is a four-character
// id, a 32-bit little-endian size and its data, padded to an even length;
// "RIFF" and "LIST" chunks start their data with a four-character form type
// and hold further chunks. The reader works over a whole file in memory, moves
// by descending into and ascending out of chunks, and never reads past the
// end of the data, whatever the sizes inside it claim.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using FourCC = uint32_t;

constexpr FourCC fourcc(const char (&s)[5]) {
    return FourCC(uint8_t(s[0])) | FourCC(uint8_t(s[1])) << 8 | FourCC(uint8_t(s[2])) << 16 |
           FourCC(uint8_t(s[3])) << 24;
}
std::string fourccText(FourCC id);

inline constexpr FourCC kRiffId = fourcc("RIFF");
inline constexpr FourCC kListId = fourcc("LIST");

struct RiffChunk {
    FourCC id = 0;
    uint32_t size = 0;     // as declared, form type included for RIFF and LIST
    FourCC formType = 0;   // RIFF and LIST only
    size_t dataOffset = 0; // first byte after the 8-byte header
    size_t end() const { return dataOffset + size; }
};

class RiffReader {
public:
    explicit RiffReader(std::string data)
        : RiffReader(std::make_shared<const std::string>(std::move(data))) {}
    explicit RiffReader(std::shared_ptr<const std::string> data)
        : buffer_(std::move(data)), data_(*buffer_) {}

    // The bytes read, for what keeps views of them (a picture's rows).
    const std::shared_ptr<const std::string>& buffer() const { return buffer_; }

    size_t size() const { return data_.size(); }
    size_t tell() const { return pos_; }
    bool seek(size_t pos);

    // Finds the next chunk from the current position, within `parent` (the
    // whole file when null), whose id is `id` (any id when 0); for "RIFF" and
    // "LIST" a non-zero `formType` must match too. Chunks that do not match
    // are stepped over. On success the position is at the chunk's data (after
    // the form type for RIFF and LIST); on failure it is unchanged.
    std::optional<RiffChunk> descend(const RiffChunk* parent = nullptr, FourCC id = 0,
                                     FourCC formType = 0);

    // Moves to the end of the chunk and its pad byte. False when the chunk's
    // declared size runs past the end of the data.
    bool ascend(const RiffChunk& chunk);

    // Reads up to n bytes; returns how many were there.
    size_t read(void* out, size_t n);
    std::optional<uint16_t> readU16();
    std::optional<uint32_t> readU32();
    std::optional<int32_t> readI32();
    // The bytes of [pos, pos + n), or nullopt when they are not all there.
    std::optional<std::string_view> view(size_t pos, size_t n) const;

private:
    std::optional<uint32_t> u32At(size_t pos) const;

    std::shared_ptr<const std::string> buffer_;
    std::string_view data_;
    size_t pos_ = 0;
};

class RiffWriter {
public:
    // Opens a chunk; its size is filled in by endChunk. Returns a token for it.
    size_t beginChunk(FourCC id, FourCC formType = 0);
    void endChunk(size_t token);

    void write(const void* bytes, size_t n) { data_.append(static_cast<const char*>(bytes), n); }
    void write(std::string_view bytes) { data_.append(bytes); }
    void writeU16(uint16_t v);
    void writeU32(uint32_t v);
    void writeI32(int32_t v) { writeU32(uint32_t(v)); }

    const std::string& data() const { return data_; }

private:
    std::string data_;
};

} // namespace platform
