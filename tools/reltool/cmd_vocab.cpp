// reltool vocab: the religion, theme and issue codes and the content names built from them.

#include "command.h"
#include "content/content_names.h"
#include "content/vocabulary.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"vocab",
                  "code religion|theme|issue INDEX | index religion|theme|issue CODE | "
                  "name aspect|issue RELIGION THEME_OR_ISSUE SLIDE",
                  "religion, theme and issue codes, and content base names", run});

std::optional<int> number(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return n;
}

int run(const Args& a) {
    if (a.size() == 3 && (a[0] == "code" || a[0] == "index")) {
        const std::string& table = a[1];
        if (table != "religion" && table != "theme" && table != "issue")
            return usage(reg.command);
        if (a[0] == "index") {
            int i = table == "religion" ? ReligionIndex(a[2])
                    : table == "theme"  ? ThemeIndex(a[2])
                                        : IssueIndex(a[2]);
            std::cout << i << "\n";
            return 0;
        }
        auto i = number(a[2]);
        if (!i)
            return usage(reg.command);
        std::cout << (table == "religion" ? ReligionCode(*i)
                      : table == "theme"  ? ThemeCode(*i)
                                          : IssueCode(*i))
                  << "\n";
        return 0;
    }
    if (a.size() == 5 && a[0] == "name" && (a[1] == "aspect" || a[1] == "issue")) {
        auto religion = number(a[2]), topic = number(a[3]), slide = number(a[4]);
        if (!religion || !topic || !slide)
            return usage(reg.command);
        std::cout << (a[1] == "aspect" ? AspectSlideName(*religion, *topic, *slide)
                                       : IssueSlideName(*religion, *topic, *slide))
                  << "\n";
        return 0;
    }
    return usage(reg.command);
}

} // namespace
} // namespace reltool
