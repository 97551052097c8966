// reltool expand: the expanding copy used when a page is exported.

#include "command.h"
#include "platform/base/lz_expand.h"

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"expand", "IN OUT", "copy IN to OUT, expanding it when it is compressed (SZDD)",
                  run});

int run(const Args& a) {
    if (a.size() != 2)
        return usage(reg.command);
    platform::ExpandResult r = platform::expandingCopy(a[0], a[1]);
    return r.ok ? 0 : fail("expand", r.error);
}

} // namespace
} // namespace reltool
