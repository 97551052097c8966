#pragma once
// The per-user settings profile: an INI file of named sections holding named
// text values. Section and key names match without regard to ASCII case.
// Writes keep every other section, key, comment and unknown line as it was,
// in its order, and land atomically.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Profile {
public:
    // $XDG_CONFIG_HOME/religion/Religion.ini, else ~/.config/religion/Religion.ini.
    static std::string defaultPath();

    // Reads the file at once; a missing file is an empty profile.
    explicit Profile(std::string path);

    const std::string& path() const { return path_; }

    // False when the file exists but could not be read: reads then give their
    // defaults, and writes are refused so that its content is not lost.
    bool readable() const { return readable_; }

    // Reads the file again (another program may have changed it).
    void reload();

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    // The leading decimal number of the value, or the fallback.
    int getInt(std::string_view section, std::string_view key, int fallback) const;
    // "yes", "on" and "1" are true; "no", "off" and "0" false, in any case;
    // anything else, or no value, is the fallback.
    bool getBool(std::string_view section, std::string_view key, bool fallback) const;

    // Sets a value; nullopt deletes the key. Creates the section, the file and
    // its folder as needed. False, with lastError() saying why, when the file
    // could not be written; the old file is then untouched.
    bool write(std::string_view section, std::string_view key,
               std::optional<std::string_view> value);
    bool writeBool(std::string_view section, std::string_view key, bool value) {
        return write(section, key, value ? "1" : "0");
    }
    bool deleteKey(std::string_view section, std::string_view key) {
        return write(section, key, std::nullopt);
    }
    bool deleteSection(std::string_view section);

    const std::string& lastError() const { return error_; }

    // The names of the sections and of one section's keys, in file order.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Line {
        std::string text; // as in the file, without its line ending
    };
    // Index of the section's header line, or -1.
    int findSection(std::string_view section) const;
    // One past the last line that belongs to the section starting at `header`.
    size_t sectionEnd(size_t header) const;
    int findKey(size_t header, std::string_view key) const;
    bool load();
    bool save();

    std::string path_;
    std::vector<Line> lines_;
    std::string eol_ = "\n";
    bool readable_ = true;
    std::string error_;
};

} // namespace platform
