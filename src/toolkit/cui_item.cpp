#include "toolkit/cui_item.h"

#include "platform/base/text.h"

#include <cstdio>
#include <cstring>

bool CuiFieldReader::U16(uint16_t& out) {
    if (r_.tell() > end_ || end_ - r_.tell() < 2)
        return false;
    auto v = r_.readU16();
    if (!v)
        return false;
    out = *v;
    return true;
}

bool CuiFieldReader::I32(int32_t& out) {
    if (r_.tell() > end_ || end_ - r_.tell() < 4)
        return false;
    auto v = r_.readI32();
    if (!v)
        return false;
    out = *v;
    return true;
}

bool CuiFieldReader::CountedString(std::string& out, size_t keep) {
    uint16_t length = 0;
    if (!U16(length) || length == 0xFFFF)
        return false;
    const size_t n = size_t(length) + 1;
    if (r_.tell() > end_ || end_ - r_.tell() < n)
        return false;
    auto bytes = r_.view(r_.tell(), n);
    if (!bytes)
        return false;
    const size_t zero = bytes->find('\0');
    if (zero == std::string_view::npos)
        return false;
    out.assign(bytes->substr(0, std::min(zero, keep)));
    r_.seek(r_.tell() + n);
    return true;
}

bool WriteCountedString(platform::RiffWriter& w, std::string_view bytes) {
    if (bytes.size() > 0xFFFE)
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

void CCUIItem::SetName(std::string_view utf8) {
    std::string stored = platform::utf8ToCp1253(utf8);
    const size_t zero = stored.find('\0');
    if (zero != std::string::npos)
        stored.resize(zero);
    if (stored.size() > kMaxName)
        stored.resize(kMaxName);
    name_ = platform::cp1253ToUtf8(stored);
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
    for (uint16_t& x : v)
        if (!r.U16(x))
            return false;
    *static_cast<platform::Rect*>(this) = {v[0], v[1], v[2], v[3]};
    return true;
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
    if (!r.CountedString(bytes, 0xFFFF))
        return false;
    value_ = platform::cp1253ToUtf8(bytes);
    return true;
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
