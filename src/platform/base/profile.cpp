#include "platform/base/profile.h"

#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

// A profile larger than this is not ours: it is left alone.
constexpr uint64_t kProfileLimit = 16u << 20;

// "[Name]" (blanks around allowed); the name, or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    std::string_view t = trim(line);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    size_t close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(t.substr(1, close - 1));
}

// The key of a "key = value" line, or nullopt.
std::optional<std::string_view> keyOf(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::string_view key = trim(line.substr(0, eq));
    if (key.empty() || key.front() == ';' || key.front() == '#')
        return std::nullopt;
    return key;
}

std::string valueOf(std::string_view line) {
    std::string_view v = trim(line.substr(line.find('=') + 1));
    // Windows drops one pair of quotes around a value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

} // namespace

std::string Profile::defaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.config";
    }
    return withTrailingSeparator(base) + "religion/Religion.ini";
}

Profile::Profile(std::string path) : path_(std::move(path)) {
    load();
}

void Profile::reload() {
    load();
}

bool Profile::load() {
    lines_.clear();
    eol_ = "\n";
    readable_ = true;
    auto real = resolvePath(path_);
    if (!real)
        return true; // no file yet: an empty profile
    auto data = readFile(*real, kProfileLimit);
    if (!data) {
        readable_ = false;
        error_ = "cannot read " + *real;
        return false;
    }
    std::string_view rest = *data;
    if (rest.find("\r\n") != std::string_view::npos)
        eol_ = "\r\n";
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.push_back({std::string(line)});
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    return true;
}

int Profile::findSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (auto name = sectionName(lines_[i].text); name && iequals(*name, section))
            return int(i);
    return -1;
}

size_t Profile::sectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !sectionName(lines_[i].text))
        ++i;
    return i;
}

int Profile::findKey(size_t header, std::string_view key) const {
    size_t end = sectionEnd(header);
    for (size_t i = header + 1; i < end; ++i)
        if (auto k = keyOf(lines_[i].text); k && iequals(*k, key))
            return int(i);
    return -1;
}

std::optional<std::string> Profile::get(std::string_view section, std::string_view key) const {
    int header = findSection(section);
    if (header < 0)
        return std::nullopt;
    int line = findKey(size_t(header), key);
    if (line < 0)
        return std::nullopt;
    return valueOf(lines_[size_t(line)].text);
}

std::string Profile::getString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    auto v = get(section, key);
    return v ? *v : std::string(fallback);
}

int Profile::getInt(std::string_view section, std::string_view key, int fallback) const {
    auto v = get(section, key);
    if (!v || v->empty())
        return fallback;
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(v->c_str(), &end, 10);
    if (end == v->c_str() || errno == ERANGE || n < INT32_MIN || n > INT32_MAX)
        return fallback;
    return int(n);
}

bool Profile::getBool(std::string_view section, std::string_view key, bool fallback) const {
    auto v = get(section, key);
    if (!v)
        return fallback;
    std::string lower = asciiLower(*v);
    if (lower == "yes" || lower == "on" || lower == "1")
        return true;
    if (lower == "no" || lower == "off" || lower == "0")
        return false;
    return fallback;
}

bool Profile::write(std::string_view section, std::string_view key,
                    std::optional<std::string_view> value) {
    // Start from what is on disk now, so that another program's changes stay.
    load();
    if (!readable_)
        return false;
    if (trim(section).empty() || trim(key).empty() || key.find('=') != std::string_view::npos) {
        error_ = "bad section or key name";
        return false;
    }
    std::string newLine;
    if (value) {
        std::string v(*value);
        for (char& c : v)
            if (c == '\n' || c == '\r')
                c = ' '; // a value is one line
        newLine = std::string(key) + "=" + v;
    }
    int header = findSection(section);
    if (header < 0) {
        if (!value)
            return true; // nothing to delete
        if (!lines_.empty() && !trim(lines_.back().text).empty())
            lines_.push_back({""});
        lines_.push_back({"[" + std::string(section) + "]"});
        lines_.push_back({newLine});
        return save();
    }
    int line = findKey(size_t(header), key);
    if (line >= 0) {
        if (!value) {
            lines_.erase(lines_.begin() + line);
        } else {
            // Keep the key as the file spells it.
            std::string& text = lines_[size_t(line)].text;
            std::string spelled(trim(std::string_view(text).substr(0, text.find('='))));
            text = spelled + newLine.substr(key.size());
        }
        return save();
    }
    if (!value)
        return true;
    // After the section's last non-blank line, before the blank lines that
    // separate it from the next.
    size_t at = sectionEnd(size_t(header));
    while (at > size_t(header) + 1 && trim(lines_[at - 1].text).empty())
        --at;
    lines_.insert(lines_.begin() + long(at), {newLine});
    return save();
}

bool Profile::deleteSection(std::string_view section) {
    load();
    if (!readable_)
        return false;
    int header = findSection(section);
    if (header < 0)
        return true;
    lines_.erase(lines_.begin() + header, lines_.begin() + long(sectionEnd(size_t(header))));
    return save();
}

bool Profile::save() {
    std::string data;
    for (const Line& l : lines_)
        data += l.text + eol_;
    PathParts parts = splitPath(path_);
    if (!parts.folder.empty() && !isDirectory(parts.folder) && !makeFolders(parts.folder)) {
        error_ = "cannot create folder " + parts.folder;
        return false;
    }
    std::string why;
    if (!writeFileAtomically(path_, data, &why)) {
        error_ = why;
        return false;
    }
    error_.clear();
    return true;
}

std::vector<std::string> Profile::sections() const {
    std::vector<std::string> out;
    for (const Line& l : lines_)
        if (auto name = sectionName(l.text))
            out.emplace_back(*name);
    return out;
}

std::vector<std::string> Profile::keys(std::string_view section) const {
    std::vector<std::string> out;
    int header = findSection(section);
    if (header < 0)
        return out;
    size_t end = sectionEnd(size_t(header));
    for (size_t i = size_t(header) + 1; i < end; ++i)
        if (auto k = keyOf(lines_[i].text))
            out.emplace_back(*k);
    return out;
}

} // namespace platform
