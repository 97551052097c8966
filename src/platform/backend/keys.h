#pragma once
// Virtual-key codes: the numbers the title's key handlers compare against.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum Key : int {
    kKeyBackspace = 0x08,
    kKeyTab = 0x09,
    kKeyEnter = 0x0D,
    kKeyShift = 0x10,
    kKeyControl = 0x11,
    kKeyEscape = 0x1B,
    kKeySpace = 0x20,
    kKeyPageUp = 0x21,
    kKeyPageDown = 0x22,
    kKeyEnd = 0x23,
    kKeyHome = 0x24,
    kKeyLeft = 0x25,
    kKeyUp = 0x26,
    kKeyRight = 0x27,
    kKeyDown = 0x28,
    kKeyDelete = 0x2E,
    // The context-menu key beside the right Ctrl.
    kKeyMenu = 0x5D,
    kKeyF1 = 0x70,
    kKeyF4 = 0x73,
    kKeyF5 = 0x74,
    kKeyF6 = 0x75,
    kKeyF10 = 0x79,
};

// The modifier keys held with a key.
enum KeyModifier : uint32_t {
    kModifierShift = 0x1,
    kModifierControl = 0x2,
    kModifierAlt = 0x4,
};

// A key with the modifiers held down with it.
struct KeyChord {
    int key = 0;
    uint32_t modifiers = 0;
};

// The key of a script name ("F4", "Enter", "PageUp" ..., letter case ignored),
// or nullopt.
std::optional<int> keyFromName(std::string_view name);

// A key name, or a single character that keyForChar knows, after any of the
// prefixes "Alt+", "Ctrl+" and "Shift+" ("Alt+Space", "Ctrl+Shift+Tab"); a
// name without a prefix has no modifiers. Nullopt for anything else.
std::optional<KeyChord> keyChordFromName(std::string_view name);

// The key that types an ASCII character (letters and digits by their upper-case
// code, space, Enter for a line feed), or nullopt when no key types it.
std::optional<int> keyForChar(char32_t c);

} // namespace platform
