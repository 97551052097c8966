#include "platform/ui/json_writer.h"

namespace platform {

std::string jsonString(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

void JsonObject::setRaw(std::string_view key, std::string json) {
    for (auto& f : fields_) {
        if (f.first == key) {
            f.second = std::move(json);
            return;
        }
    }
    fields_.emplace_back(std::string(key), std::move(json));
}

bool JsonObject::has(std::string_view key) const {
    for (const auto& f : fields_)
        if (f.first == key)
            return true;
    return false;
}

std::string JsonObject::str() const {
    std::string out = "{";
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i)
            out += ",";
        out += jsonString(fields_[i].first) + ":" + fields_[i].second;
    }
    return out + "}";
}

} // namespace platform
