#include "toolkit/accessible_labels.h"

#include <cstddef>

extern const unsigned char kLabelTableData[];
extern const size_t kLabelTableSize;

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<std::string> Find(const CLabelTable& table, bool screen, std::string_view name) {
    for (const CLabelTable::Entry& e : table.entries)
        if (e.screen == screen && e.name == name)
            return e.label;
    return std::nullopt;
}

} // namespace

std::optional<std::string> CLabelTable::Button(std::string_view name) const {
    return Find(*this, false, name);
}

std::optional<std::string> CLabelTable::Screen(std::string_view name) const {
    return Find(*this, true, name);
}

CLabelTable ParseLabelTable(std::string_view text) {
    CLabelTable table;
    std::optional<bool> screens;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        auto bad = [&](const char* why) {
            table.errors += "line " + std::to_string(number) + ": " + why + "\n";
        };
        if (line == "[buttons]" || line == "[screens]") {
            screens = line == "[screens]";
            continue;
        }
        size_t eq = line.find('=');
        if (!screens) {
            bad("an entry before [buttons] or [screens]");
            continue;
        }
        if (eq == std::string_view::npos || Trimmed(line.substr(0, eq)).empty() ||
            Trimmed(line.substr(eq + 1)).empty()) {
            bad("not NAME=Label");
            continue;
        }
        std::string name(Trimmed(line.substr(0, eq)));
        if (Find(table, *screens, name)) {
            bad("a name given twice");
            continue;
        }
        table.entries.push_back(
            {*screens, std::move(name), std::string(Trimmed(line.substr(eq + 1)))});
    }
    return table;
}

const CLabelTable& ProgramLabels() {
    static const CLabelTable table =
        ParseLabelTable({reinterpret_cast<const char*>(kLabelTableData), kLabelTableSize});
    return table;
}

std::optional<std::string> ButtonLabel(std::string_view layoutFile, std::string_view layoutName) {
    if (!layoutFile.empty())
        if (auto label =
                ProgramLabels().Button(std::string(layoutFile) + "/" + std::string(layoutName)))
            return label;
    return ProgramLabels().Button(layoutName);
}

std::optional<std::string> ScreenTitle(std::string_view screenClass) {
    return ProgramLabels().Screen(screenClass);
}
