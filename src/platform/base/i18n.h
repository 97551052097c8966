#pragma once
// The platform's own texts (dialogs, buttons, menus, error pages, the reasons
// a learner is shown) in the learner's language, through GNU gettext. The
// English text is the key; a language without a catalogue gets it as it is.
// The title's own texts never pass through here.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

inline constexpr const char* kTextDomain = "religion";

// `english` in the language chosen by startMessages(); unchanged before that.
const char* tr(const char* english);

// Marks a text kept in a table for the catalogue; tr() translates it where it is shown.
constexpr const char* trNoop(const char* english) {
    return english;
}

// tr(english) with each "{name}" replaced by its value, so that a translation
// may put the values where its own word order wants them.
std::string trFormat(const char* english,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// The language list for gettext's LANGUAGE variable. `choice` (from the
// command line or the settings) wins; otherwise LANGUAGE, then the locale of
// LC_ALL, LC_MESSAGES and LANG, as GNU programs read them, except that
// LANGUAGE counts even when no locale is set at all. An explicit "C" or
// "POSIX" locale, or nothing set, gives "": the English texts. The list ends
// before its first English entry, English being the texts themselves.
// `environment` looks a variable up (std::getenv in the program).
std::string messageLanguages(std::string_view choice, const char* (*environment)(const char*));

// Sets the program's language from `choice` and the environment and reads the
// catalogues from `folder` (<folder>/<language>/LC_MESSAGES/religion.mo).
// Works on machines without the language's locale: gettext is then run in
// the C.UTF-8 locale, which honours LANGUAGE. Returns the language list in
// effect ("" for English), for the diagnostic log.
std::string startMessages(std::string_view choice, const std::string& folder);

} // namespace platform
