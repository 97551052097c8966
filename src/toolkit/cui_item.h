#pragma once
// The named items of a layout file: rectangles, whole numbers and strings.
// Each reads and writes its own value inside an "item" chunk; names and
// texts are stored in the Windows Greek code page and held here as UTF-8.

#include "platform/base/geometry.h"
#include "platform/base/riff.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Reads the fields of one chunk and never past its end.
class CuiFieldReader {
public:
    CuiFieldReader(platform::RiffReader& reader, size_t end) : r_(reader), end_(end) {}

    bool U16(uint16_t& out);
    bool I32(int32_t& out);
    // A counted string: a 16-bit length L, L bytes, a zero byte. The text
    // ends at the first zero byte and keeps at most `keep` bytes. False when
    // the L + 1 bytes are not all inside the chunk, none of them is zero, or
    // L is 65535 (L + 1 does not fit the format's 16-bit count).
    bool CountedString(std::string& out, size_t keep);

private:
    platform::RiffReader& r_;
    size_t end_;
};

// Writes a counted string; false (nothing written) above 65534 bytes.
bool WriteCountedString(platform::RiffWriter& w, std::string_view bytes);

class CCUIItem {
public:
    static constexpr size_t kMaxName = 31;

    CCUIItem() = default;
    explicit CCUIItem(std::string_view name) { SetName(name); }
    virtual ~CCUIItem() = default;

    // The value in its stored form; the base item has none.
    virtual bool Write(platform::RiffWriter& w) const;
    virtual bool Read(CuiFieldReader& r);
    // "generic", "rect", "number" or "string".
    virtual std::string GetTypeName() const { return "generic"; }
    virtual std::string GetValueText() const { return {}; }
    // The class name a file stores for this kind of item.
    virtual const char* GetRuntimeClassName() const { return "class CCUIItem"; }

    const std::string& GetName() const { return name_; }
    // Cut to 31 characters of the stored code page.
    void SetName(std::string_view utf8);

private:
    std::string name_;
};

class CCUIRect : public CCUIItem, public platform::Rect {
public:
    CCUIRect() = default;
    CCUIRect(std::string_view name, const platform::Rect& r) : CCUIItem(name), platform::Rect(r) {}
    CCUIRect(const CCUIRect&) = default;
    CCUIRect& operator=(const CCUIRect&) = default;

    // Four 16-bit unsigned values: left, top, right, bottom.
    bool Write(platform::RiffWriter& w) const override;
    bool Read(CuiFieldReader& r) override;
    std::string GetTypeName() const override { return "rect"; }
    // "left, top: width x height"
    std::string GetValueText() const override;
    const char* GetRuntimeClassName() const override { return "class CCUIRect"; }

    const platform::Rect& GetRect() const { return *this; }
};

class CCUIInteger : public CCUIItem {
public:
    CCUIInteger() = default;
    CCUIInteger(std::string_view name, int32_t value) : CCUIItem(name), value_(value) {}

    bool Write(platform::RiffWriter& w) const override;
    bool Read(CuiFieldReader& r) override;
    std::string GetTypeName() const override { return "number"; }
    std::string GetValueText() const override { return std::to_string(value_); }
    const char* GetRuntimeClassName() const override { return "class CCUIInteger"; }

    int32_t GetValue() const { return value_; }

private:
    int32_t value_ = 0;
};

class CCUIString : public CCUIItem {
public:
    CCUIString() = default;
    CCUIString(std::string_view name, std::string_view value) : CCUIItem(name), value_(value) {}

    bool Write(platform::RiffWriter& w) const override;
    bool Read(CuiFieldReader& r) override;
    std::string GetTypeName() const override { return "string"; }
    std::string GetValueText() const override { return value_; }
    const char* GetRuntimeClassName() const override { return "class CCUIString"; }

    const std::string& GetValue() const { return value_; }

private:
    std::string value_; // UTF-8
};

// An empty item of a stored class name, or null for a class the reader does
// not make ("class CCUIPolygon" among them, and any name it does not know).
std::unique_ptr<CCUIItem> CreateCuiItem(std::string_view className);
