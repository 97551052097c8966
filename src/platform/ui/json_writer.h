#pragma once
// A JSON object written one field at a time, in order, for the automation's
// `state` line. A field set twice keeps its first place and its last value.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// `text` as a JSON string, quotes included (UTF-8 passes through).
std::string jsonString(std::string_view text);

class JsonObject {
public:
    // `json` is already JSON (a number, string, array, object, null ...).
    void setRaw(std::string_view key, std::string json);
    void set(std::string_view key, std::string_view text) { setRaw(key, jsonString(text)); }
    void set(std::string_view key, const char* text) { setRaw(key, jsonString(text)); }
    void set(std::string_view key, int64_t n) { setRaw(key, std::to_string(n)); }
    void set(std::string_view key, int n) { setRaw(key, std::to_string(n)); }
    void set(std::string_view key, bool b) { setRaw(key, b ? "true" : "false"); }
    void setNull(std::string_view key) { setRaw(key, "null"); }
    bool has(std::string_view key) const;
    std::string str() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace platform
