// reltool codepage: convert text between the Windows Greek code page and UTF-8.

#include "command.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

#include <iostream>
#include <iterator>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"codepage", "to-utf8|from-utf8 [FILE]",
                  "convert Windows-1253 text to UTF-8 or back (standard input without FILE)", run});

int run(const Args& a) {
    if (a.empty() || a.size() > 2 || (a[0] != "to-utf8" && a[0] != "from-utf8"))
        return usage(reg.command);
    std::string input;
    if (a.size() == 2) {
        auto data = platform::readFile(a[1]);
        if (!data)
            return fail("codepage", "cannot read " + a[1]);
        input = std::move(*data);
    } else {
        input.assign(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::cout << (a[0] == "to-utf8" ? platform::cp1253ToUtf8(input)
                                    : platform::utf8ToCp1253(input));
    return 0;
}

} // namespace
} // namespace reltool
