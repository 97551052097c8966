#pragma once
// Typed reads of one comma-separated field of a keyed value.

#include "content/keyed_file.h"

#include <string>
#include <string_view>

class CDataReader : public CKeyedFile {
public:
    CDataReader() = default;
    explicit CDataReader(std::string_view path) : CKeyedFile(path) {}

    bool Open(std::string_view path) { return Load(path); }

    // Found when the field reads as a number other than 0, or is exactly "0".
    // `out` is left alone when the field does not exist and set to 0 when it
    // exists but is not a number.
    bool ReadInt(std::string_view section, std::string_view key, int& out, int field = 1) const;

    // Found when the field is not empty; `out` is set to it (trimmed). An
    // existing but empty field empties `out`; a missing one leaves it alone.
    bool ReadString(std::string_view section, std::string_view key, std::string& out,
                    int field = 1) const;

    // Found when the field is a text in double quotes; `out` is set to what
    // stands between them (possibly nothing), else left alone.
    bool ReadQuoted(std::string_view section, std::string_view key, std::string& out,
                    int field = 1) const;
};
