#include "platform/web/html_render.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"

namespace platform {

std::optional<HtmlRendering> renderHtml(std::string_view address, int width, int height) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        return std::nullopt;
    HeadlessBackend backend({width, height});
    WindowSystem ui(backend);
    Window host;
    if (!host.createTopLevel(ui, {0, 0, width, height}, kStylePopup | kStyleVisible))
        return std::nullopt;
    OwnedWindow<HtmlView> view;
    if (!view.create(host, {0, 0, width, height}, kStyleChild | kStyleVisible))
        return std::nullopt;
    view.navigate(address);
    ui.settle();
    ui.paintPending();
    HtmlRendering out;
    out.surface = ui.screen();
    out.showsError = view.showsError();
    if (view.page())
        out.text = view.page()->text();
    return out;
}

} // namespace platform
