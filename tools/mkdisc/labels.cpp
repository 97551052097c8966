#include "labels.h"

#include "platform/base/files.h"

namespace mkdisc {

namespace {
TextTable& Labels() {
    static TextTable t;
    return t;
}
} // namespace

bool LoadTextTable(const std::string& path, TextTable& out, std::string* error) {
    auto text = platform::readFile(path);
    if (!text) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    size_t pos = 0;
    while (pos < text->size()) {
        size_t end = text->find('\n', pos);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return true;
}

const std::string& Label(std::string_view key) {
    auto it = Labels().find(key);
    if (it != Labels().end())
        return it->second;
    static TextTable missing;
    return missing.emplace(std::string(key), std::string(key)).first->second;
}

void SetLabels(TextTable table) {
    Labels() = std::move(table);
}

} // namespace mkdisc
