#include "toolkit/cui_item.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

bool CuiFieldReader::U16(uint16_t& out) {
    unsigned char b[2] = {0, 0};
    const size_t got = r_.read(b, sizeof b);
    out = uint16_t(b[0] | b[1] << 8);
    return got == sizeof b;
}

bool CuiFieldReader::I32(int32_t& out) {
    unsigned char b[4] = {0, 0, 0, 0};
    const size_t got = r_.read(b, sizeof b);
    out =
        int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return got == sizeof b;
}

bool CuiFieldReader::CountedString(std::string& out, size_t keep) {
    uint16_t length = 0;
    if (!U16(length)) {
        out.clear();
        return false;
    }
    const size_t n = size_t(length) + 1;
    const size_t start = r_.tell();
    const size_t got = std::min(n, r_.size() - start);
    std::string_view bytes = *r_.view(start, got);
    r_.seek(start + got);
    // Without its terminator the text is the L bytes.
    bytes = bytes.substr(0, std::min(bytes.find('\0'), size_t(length)));
    out.assign(bytes.substr(0, std::min(bytes.size(), keep)));
    return got == n;
}

bool WriteCountedString(platform::RiffWriter& w, std::string_view bytes) {
    if (bytes.size() > 0xFFFF)
        return false;
    w.writeU16(uint16_t(bytes.size()));
    w.write(bytes);
    w.write("\0", 1);
    return true;
}

bool CCUIItem::Write(platform::RiffWriter&) const {
    return true;
}
bool CCUIItem::Read(CuiFieldReader&) {
    return true;
}

std::string CCUIItem::StoredName(std::string_view utf8) {
    std::string stored = platform::utf8ToCp1253(utf8);
    const size_t zero = stored.find('\0');
    if (zero != std::string::npos)
        stored.resize(zero);
    if (stored.size() > kMaxName)
        stored.resize(kMaxName);
    return platform::cp1253ToUtf8(stored);
}

void CCUIItem::SetName(std::string_view utf8) {
    name_ = StoredName(utf8);
}

bool CCUIRect::Write(platform::RiffWriter& w) const {
    for (int v : {left, top, right, bottom}) {
        if (v < 0 || v > 0xFFFF)
            return false;
    }
    for (int v : {left, top, right, bottom})
        w.writeU16(uint16_t(v));
    return true;
}

bool CCUIRect::Read(CuiFieldReader& r) {
    uint16_t v[4];
    bool whole = true;
    for (uint16_t& x : v)
        whole = r.U16(x) && whole;
    *static_cast<platform::Rect*>(this) = {v[0], v[1], v[2], v[3]};
    return whole;
}

std::string CCUIRect::GetValueText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%d, %d: %d x %d", left, top, width(), height());
    return text;
}

bool CCUIInteger::Write(platform::RiffWriter& w) const {
    w.writeI32(value_);
    return true;
}

bool CCUIInteger::Read(CuiFieldReader& r) {
    return r.I32(value_);
}

bool CCUIString::Write(platform::RiffWriter& w) const {
    return WriteCountedString(w, platform::utf8ToCp1253(value_));
}

bool CCUIString::Read(CuiFieldReader& r) {
    std::string bytes;
    const bool whole = r.CountedString(bytes, 0xFFFF);
    value_ = platform::cp1253ToUtf8(bytes);
    return whole;
}

std::unique_ptr<CCUIItem> CreateCuiItem(std::string_view className) {
    if (className == "class CCUIRect")
        return std::make_unique<CCUIRect>();
    if (className == "class CCUIInteger")
        return std::make_unique<CCUIInteger>();
    if (className == "class CCUIString")
        return std::make_unique<CCUIString>();
    // "class CCUIPolygon" is a known class of which no item is ever made.
    return nullptr;
}
