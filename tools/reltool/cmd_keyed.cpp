// reltool keyed: read keyed data files as the title reads them.

#include "command.h"
#include "content/data_reader.h"

#include <charconv>
#include <iostream>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"keyed",
                  "get FILE SECTION KEY | int|string|quoted FILE SECTION KEY FIELD | "
                  "sections FILE | lines FILE SECTION",
                  "look up values, typed fields, sections and lines of a keyed data file", run});

std::optional<int> number(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

int run(const Args& a) {
    if (a.size() < 2)
        return usage(reg.command);
    const std::string& op = a[0];
    size_t want = op == "get"                                         ? 4
                  : op == "sections"                                  ? 2
                  : op == "lines"                                     ? 3
                  : (op == "int" || op == "string" || op == "quoted") ? 5
                                                                      : 0;
    if (want == 0 || a.size() != want)
        return usage(reg.command);
    std::optional<int> field = want == 5 ? number(a[4]) : 1;
    if (!field)
        return usage(reg.command);

    // A bare name means the current folder here, as on any command line.
    std::string path = a[1].find_first_of("/\\") == std::string::npos ? "./" + a[1] : a[1];
    CDataReader file;
    if (!file.Open(path)) {
        std::cerr << "reltool keyed: " << file.LoadError() << "\n";
        return 2;
    }

    if (op == "get") {
        const char* value = file.GetValue(a[2], a[3], nullptr);
        if (!value)
            return 1;
        std::cout << value << "\n";
        return 0;
    }
    if (op == "int") {
        int n = -12345;
        bool found = file.ReadInt(a[2], a[3], n, *field);
        std::cout << (found ? 1 : 0) << " " << n << "\n";
        return 0;
    }
    if (op == "string" || op == "quoted") {
        std::string text = "<unset>";
        bool found = op == "string" ? file.ReadString(a[2], a[3], text, *field)
                                    : file.ReadQuoted(a[2], a[3], text, *field);
        std::cout << (found ? 1 : 0) << " " << text << "\n";
        return 0;
    }
    if (op == "sections") {
        for (std::string_view name : file.SectionNames())
            std::cout << "[" << name << "]\n";
        return 0;
    }
    auto section = file.FindSection(a[2]);
    if (!section)
        return fail("keyed", "no section [" + a[2] + "] in " + a[1]);
    for (std::string_view line : *section)
        std::cout << line << "\n";
    return 0;
}

} // namespace
} // namespace reltool
