#include "content/data_reader.h"

#include "content/fields.h"

namespace {

std::string_view valueOf(const CKeyedFile& file, std::string_view section, std::string_view key) {
    const char* v = file.GetValue(section, key, nullptr);
    return v ? std::string_view(v) : std::string_view();
}

} // namespace

bool CDataReader::ReadInt(std::string_view section, std::string_view key, int& out,
                          int field) const {
    auto text = FieldOf(valueOf(*this, section, key), field);
    if (!text)
        return false;
    out = ReadDecimal(*text);
    return out != 0 || *text == "0";
}

bool CDataReader::ReadString(std::string_view section, std::string_view key, std::string& out,
                             int field) const {
    auto text = FieldOf(valueOf(*this, section, key), field);
    if (!text)
        return false;
    out.assign(*text);
    return !text->empty();
}

bool CDataReader::ReadQuoted(std::string_view section, std::string_view key, std::string& out,
                             int field) const {
    auto text = FieldOf(valueOf(*this, section, key), field);
    if (!text || text->size() < 2 || text->front() != '"' || text->back() != '"')
        return false;
    out.assign(text->substr(1, text->size() - 2));
    return true;
}
