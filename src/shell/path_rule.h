#pragma once
// One mapping rule of path.inf: a "key=value" line of a "root..." section that
// says which sub-folder holds a content file. Keys are told apart in this
// order: ".ext" (or ".*"), "a-z" (a range of one character), anything else (a
// prefix of the file name).

#include <optional>
#include <string>
#include <string_view>

struct CPathRule {
    enum class Kind { Extension, Range, Prefix };

    Kind kind = Kind::Prefix;
    std::string key;   // as written, without trailing blanks
    std::string value; // the first blank-free word after '='
    // Range rules: the two ends, as the signed bytes of the title's code page.
    signed char low = 0;
    signed char high = 0;
    bool hasRange = false; // false for a key such as "a-" with no upper end

    // Splits a stored line "key=value" the way "%128[^=]= %128s" does: the key
    // is at most 128 characters before the first '=', the value the first
    // word after it, cut at 128 characters. A line without both yields
    // nullopt: such a rule never applies.
    static std::optional<CPathRule> Parse(std::string_view line);

    // Whether the rule applies to a file name (UTF-8) whose walk stands at byte
    // `pos`; `extension` is the name's extension with its dot, or empty.
    // On a match, `consumed` is how many bytes of the name the rule eats.
    bool Matches(std::string_view name, size_t pos, std::string_view extension,
                 size_t& consumed) const;
};

// The character of a UTF-8 text at byte `pos` as a signed byte of the Greek
// code page, as the title's file names were stored; -1 (0xFF, a byte that page
// leaves unassigned) for a character it lacks. `length` gets the character's
// size in bytes (0 at the end of the text, where the value is 0).
signed char PathCharAt(std::string_view text, size_t pos, size_t& length);

// Lowers ASCII letters only, as the "C" locale does.
signed char PathLower(signed char c);

// How long the rule texts may be, in characters.
inline constexpr size_t kPathRuleFieldMax = 128;
