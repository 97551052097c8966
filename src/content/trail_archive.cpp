#include "content/trail_archive.h"

#include "platform/base/text.h"

namespace {

// The length prefixes: one byte below 255; 0xFF and two bytes below 65534;
// 0xFF, 0xFFFF and four bytes above.
constexpr uint8_t kWideLength = 0xFF;
constexpr uint16_t kLongLength = 0xFFFF;
constexpr uint16_t kNoSuchLength = 0xFFFE; // never written: the long form starts there

void putLittleEndian(std::string& out, uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string TrailByteCount(size_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

size_t TrailStringSize(size_t length) {
    if (length < kWideLength)
        return 1 + length;
    if (length < kNoSuchLength)
        return 3 + length;
    return 7 + length;
}

void CTrailArchive::WriteCount(uint32_t n) {
    putLittleEndian(output_, n, 4);
}

void CTrailArchive::WriteString(std::string_view utf8) {
    std::string bytes = platform::utf8ToCp1253(utf8);
    // The widest prefix holds 32 bits; no title comes near, but a longer text
    // must not produce a file that reads back differently.
    if (bytes.size() > UINT32_MAX)
        bytes.resize(UINT32_MAX);
    size_t length = bytes.size();
    if (length < kWideLength) {
        putLittleEndian(output_, length, 1);
    } else if (length < kNoSuchLength) {
        putLittleEndian(output_, kWideLength, 1);
        putLittleEndian(output_, length, 2);
    } else {
        putLittleEndian(output_, kWideLength, 1);
        putLittleEndian(output_, kLongLength, 2);
        putLittleEndian(output_, length, 4);
    }
    output_ += bytes;
}

void CTrailArchive::Fail(std::string reason, bool endsEarly) {
    if (!error_.empty())
        return;
    error_ = reason.empty() ? "unreadable" : std::move(reason);
    endedEarly_ = endsEarly;
}

bool CTrailArchive::Take(size_t n, std::string_view what, std::string_view& out) {
    if (!loading_ || Failed())
        return false;
    if (n > Remaining()) {
        Fail("the file ends inside " + std::string(what) + " (" + TrailByteCount(n) + " needed, " +
                 std::to_string(Remaining()) + " left at offset " + std::to_string(pos_) + ")",
             true);
        return false;
    }
    out = input_.substr(pos_, n);
    pos_ += n;
    return true;
}

std::optional<uint64_t> CTrailArchive::ReadUInt(size_t width, std::string_view what) {
    std::string_view raw;
    if (!Take(width, what, raw))
        return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= uint64_t(uint8_t(raw[i])) << (8 * i);
    return value;
}

std::optional<uint32_t> CTrailArchive::ReadCount(std::string_view what) {
    auto n = ReadUInt(4, what);
    if (!n)
        return std::nullopt;
    return uint32_t(*n);
}

std::optional<std::string> CTrailArchive::ReadString(std::string_view what) {
    std::string lengthOf = "the length of " + std::string(what);
    auto length = ReadUInt(1, lengthOf);
    if (length && *length == kWideLength) {
        length = ReadUInt(2, lengthOf);
        if (length && *length == kNoSuchLength) {
            Fail("the length of " + std::string(what) +
                 " has the unknown marker FF FE FF at offset " + std::to_string(pos_ - 3));
            return std::nullopt;
        }
        if (length && *length == kLongLength)
            length = ReadUInt(4, lengthOf);
    }
    if (!length)
        return std::nullopt;
    // Checked against what is left before any text is made.
    std::string_view bytes;
    if (!Take(size_t(*length), what, bytes))
        return std::nullopt;
    return platform::cp1253ToUtf8(bytes);
}
