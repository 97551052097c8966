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

// Reads the fields of a chunk as the layout rules read them: straight on
// through the file, whatever the chunk's declared size says, the way the
// buffered file reader of the original format does. A field that the end of
// the file cuts short keeps the bytes that are there; the missing ones read
// as zero. Each read says whether its field was whole.
class CuiFieldReader {
public:
    explicit CuiFieldReader(platform::RiffReader& reader) : r_(reader) {}

    bool U16(uint16_t& out);
    bool I32(int32_t& out);
    // A counted string: a 16-bit length L, L bytes, a zero byte. The text
    // ends at the first zero byte, or after the L bytes when their terminator
    // is missing or not zero, and keeps at most `keep` bytes.
    bool CountedString(std::string& out, size_t keep);

private:
    platform::RiffReader& r_;
};

// Writes a counted string; false (nothing written) above 65535 bytes.
bool WriteCountedString(platform::RiffWriter& w, std::string_view bytes);

class CCUIItem {
public:
    static constexpr size_t kMaxName = 31;

    CCUIItem() = default;
    explicit CCUIItem(std::string_view name) { SetName(name); }
    virtual ~CCUIItem() = default;

    // The value in its stored form; the base item has none. Read is false
    // when the end of the file cut the value short (it keeps what was there).
    virtual bool Write(platform::RiffWriter& w) const;
    virtual bool Read(CuiFieldReader& r);
    // "generic", "rect", "number" or "string".
    virtual std::string GetTypeName() const { return "generic"; }
    virtual std::string GetValueText() const { return {}; }
    // The class name a file stores for this kind of item.
    virtual const char* GetRuntimeClassName() const { return "class CCUIItem"; }
    // A copy of the same class (layouts decoded once are handed out as copies).
    virtual std::unique_ptr<CCUIItem> Clone() const { return std::make_unique<CCUIItem>(*this); }

    const std::string& GetName() const { return name_; }
    // Cut to 31 characters of the stored code page.
    void SetName(std::string_view utf8);
    // A name as an item stores it: up to a zero byte, cut to 31 characters.
    // Lookups cut the name they are given the same way, so a longer name
    // finds the item stored under its first 31 characters.
    static std::string StoredName(std::string_view utf8);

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
    std::unique_ptr<CCUIItem> Clone() const override { return std::make_unique<CCUIRect>(*this); }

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
    std::unique_ptr<CCUIItem> Clone() const override {
        return std::make_unique<CCUIInteger>(*this);
    }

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
    std::unique_ptr<CCUIItem> Clone() const override { return std::make_unique<CCUIString>(*this); }

    const std::string& GetValue() const { return value_; }

private:
    std::string value_; // UTF-8
};

// An empty item of a stored class name, or null for a class the reader does
// not make ("class CCUIPolygon" among them, and any name it does not know).
std::unique_ptr<CCUIItem> CreateCuiItem(std::string_view className);
