#include "pview_testbed.h"

#include "platform/gfx/text_layout.h"
#include "screens/compare/pview.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

#include <iterator>

namespace {

CReligionApp* App() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

} // namespace

bool CPViewTestbed::CreateContext(const CContextParam&) {
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    Publish();
    return true;
}

bool CPViewTestbed::Reactivate() {
    Publish();
    return CContextWindow::Reactivate();
}

void CPViewTestbed::Publish() {
    if (CReligionApp* app = App()) {
        app->currentSlideName = "CICHWP01";
        app->currentSlideNumber = 1;
        app->currentPageName = "CICHWP01.html";
        app->slideAvailable = 1;
    }
}

void CPViewTestbed::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(60, 100, 60)));
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(255, 255, 255));
    for (size_t i = 0; i < std::size(kChoices); ++i) {
        platform::Rect r{0, int(i) * kBand, 640, int(i + 1) * kBand};
        dc.fillRect({0, r.bottom - 1, 640, r.bottom},
                    platform::Brush::solid(platform::rgb(255, 255, 255)));
        const Choice& c = kChoices[i];
        std::string text =
            "religion " + std::to_string(c.religion) + ", view " + (c.view ? c.view : "(none)");
        dc.drawText(text, r,
                    platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
    }
    platform::Rect last{0, int(std::size(kChoices)) * kBand, 640, 480};
    dc.drawText("religion 1, view viewWP, covered after 2 s", last,
                platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

void CPViewTestbed::onLeftDown(platform::Point p, uint32_t) {
    size_t band = size_t(p.y / kBand);
    if (p.y < 0 || band > std::size(kChoices))
        return;
    bool cover = band == std::size(kChoices);
    const Choice& c = kChoices[cover ? 0 : band];
    if (CReligionApp* app = App())
        app->religion = c.religion;
    CContextParam param;
    if (c.view)
        param = CPViewParams{c.view};
    if (SwitchTo("CPView", std::move(param)) && cover)
        setTimer(kCoverTimer, kCoverMs);
}

void CPViewTestbed::onTimer(uint32_t id) {
    if (id != kCoverTimer)
        return;
    killTimer(kCoverTimer);
    Publish();
    SwitchTo("CContextTemplate");
}

bool RegisterPViewTestbed() {
    return RegisterContext<CPViewTestbed>("CPViewTestbed");
}
