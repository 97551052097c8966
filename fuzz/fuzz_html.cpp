// HTML pages through the view: the bytes become a file that an HTML view in
// a headless window loads, lays out, draws, scrolls and clicks through. No
// input may crash or hang it.

#include "fuzz_temp.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/base/files.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using namespace platform;

struct Harness {
    HeadlessBackend backend{{320, 240}};
    WindowSystem ui{backend};
    Window host;
    HtmlView view;
    std::string folder;

    Harness() {
        std::string pattern = fuzzsupport::tempPath("fuzz_html", ".XXXXXX");
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        host.createTopLevel(ui, {0, 0, 320, 240}, kStylePopup | kStyleVisible);
        view.create(host, {0, 0, 320, 240}, kStyleChild | kStyleVisible);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    std::string page = h.folder + "/page.html";
    if (!writeFileAtomically(page, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    h.view.navigate(page);
    h.ui.settle();
    h.ui.paintPending();
    // A press and release in the middle, and a scroll to the end.
    h.view.send({kMsgLeftDown, 0, int64_t(makeParam(160, 120))});
    h.view.send({kMsgLeftUp, 0, int64_t(makeParam(160, 120))});
    h.view.send({kMsgVScroll, kScrollBottom, 0});
    h.ui.settle();
    h.ui.paintPending();
    return 0;
}
