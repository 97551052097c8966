#include "platform/base/i18n.h"

#include "platform/base/log.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>

#if defined(__GLIBC__)
extern "C" int _nl_msg_cat_cntr;
#endif

namespace platform {

namespace {

std::string_view variable(const char* (*environment)(const char*), const char* name) {
    const char* v = environment(name);
    return v ? std::string_view(v) : std::string_view();
}

// "el_GR.UTF-8@euro" -> "el_GR": the part gettext's LANGUAGE takes.
std::string languageOfLocale(std::string_view locale) {
    size_t end = locale.find_first_of(".@");
    return std::string(locale.substr(0, end));
}

// The list up to its first English entry: the English texts are the keys,
// with no catalogue of their own, so gettext would pass over "en" in
// "en:el" and show the Greek.
std::string beforeEnglish(std::string_view list) {
    std::string kept;
    while (!list.empty()) {
        size_t colon = list.find(':');
        std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (entry == "en" || entry.rfind("en_", 0) == 0)
            break;
        if (entry.empty())
            continue;
        kept += (kept.empty() ? "" : ":") + std::string(entry);
    }
    return kept;
}

bool isPlainLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

} // namespace

const char* tr(const char* english) {
    return dgettext(kTextDomain, english);
}

std::string trFormat(const char* english,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string_view pattern = tr(english);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        size_t open = pattern.find('{', i);
        size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        out += pattern.substr(i, open - i);
        std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool found = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                out += value;
                found = true;
                break;
            }
        }
        // A brace that names no value is text.
        if (!found)
            out += pattern.substr(open, close - open + 1);
        i = close + 1;
    }
    return out;
}

std::string messageLanguages(std::string_view choice, const char* (*environment)(const char*)) {
    if (!choice.empty())
        return choice == "en" ? std::string() : std::string(choice);
    std::string_view locale = variable(environment, "LC_ALL");
    if (locale.empty())
        locale = variable(environment, "LC_MESSAGES");
    if (locale.empty())
        locale = variable(environment, "LANG");
    // GNU gettext leaves LANGUAGE aside when the locale is set to C on purpose.
    bool plain = !locale.empty() && (locale == "C" || locale == "POSIX");
    std::string_view languages = variable(environment, "LANGUAGE");
    if (!languages.empty() && !plain)
        return beforeEnglish(languages);
    if (locale.empty() || isPlainLocale(locale))
        return {};
    return beforeEnglish(languageOfLocale(locale));
}

std::string startMessages(std::string_view choice, const std::string& folder) {
    std::string languages =
        messageLanguages(choice, [](const char* name) -> const char* { return std::getenv(name); });
    bindtextdomain(kTextDomain, folder.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    if (languages.empty()) {
        // English: the keys themselves; gettext translates nothing in C.
        std::setlocale(LC_MESSAGES, "C");
        ::setenv("LANGUAGE", "en", 1);
        return languages;
    }
    // Only the messages' category: numbers and sorting stay as the C
    // library's defaults, which the file formats rely on.
    const char* set = std::setlocale(LC_MESSAGES, "");
    if (!set || isPlainLocale(set)) {
        // gettext leaves LANGUAGE aside in the C locale; any other will do.
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8") &&
            !std::setlocale(LC_MESSAGES, "en_US.UTF-8")) {
            logLine("startup", "no UTF-8 locale to show the texts in " + languages + " with");
            return {};
        }
    }
    ::setenv("LANGUAGE", languages.c_str(), 1);
#if defined(__GLIBC__)
    // gettext keeps what it looked up per locale, not per LANGUAGE: a second
    // choice must drop those answers.
    ++_nl_msg_cat_cntr;
#endif
    return languages;
}

} // namespace platform
