#include "platform/backend/keys.h"

#include "platform/base/text.h"

#include <array>
#include <utility>

namespace platform {

std::optional<int> keyFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 16> kNames{{
        {"F4", kKeyF4},
        {"Enter", kKeyEnter},
        {"Escape", kKeyEscape},
        {"Tab", kKeyTab},
        {"Backspace", kKeyBackspace},
        {"Delete", kKeyDelete},
        {"Home", kKeyHome},
        {"End", kKeyEnd},
        {"PageUp", kKeyPageUp},
        {"PageDown", kKeyPageDown},
        {"Up", kKeyUp},
        {"Down", kKeyDown},
        {"Left", kKeyLeft},
        {"Right", kKeyRight},
        {"Space", kKeySpace},
        {"Menu", kKeyMenu},
    }};
    for (const auto& [n, k] : kNames)
        if (iequals(n, name))
            return k;
    // F1 to F12 beyond F4, which the frame's accelerator uses.
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12)
            return kKeyF1 + n - 1;
    }
    return std::nullopt;
}

std::optional<KeyChord> keyChordFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 4> kPrefixes{{
        {"Alt+", kModifierAlt},
        {"Ctrl+", kModifierControl},
        {"Control+", kModifierControl},
        {"Shift+", kModifierShift},
    }};
    KeyChord chord;
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, modifier] : kPrefixes) {
            // "Alt++" would leave nothing to press: the prefix needs a key after it.
            if (name.size() > prefix.size() && iequals(name.substr(0, prefix.size()), prefix)) {
                chord.modifiers |= modifier;
                name.remove_prefix(prefix.size());
                more = true;
            }
        }
    }
    if (auto k = keyFromName(name)) {
        chord.key = *k;
        return chord;
    }
    if (name.size() == 1 && chord.modifiers != 0) {
        if (auto k = keyForChar(char32_t(static_cast<unsigned char>(name[0])))) {
            chord.key = *k;
            return chord;
        }
    }
    return std::nullopt;
}

std::optional<int> keyForChar(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return int(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return int(c);
    if (c == ' ')
        return kKeySpace;
    if (c == '\n' || c == '\r')
        return kKeyEnter;
    return std::nullopt;
}

} // namespace platform
