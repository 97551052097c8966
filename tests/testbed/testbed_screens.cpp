#include "testbed_screens.h"

#include "chooser_testbed.h"
#include "platform/gfx/text_layout.h"
#include "pview_testbed.h"
#include "rule_breakers.h"
#include "screens/popups/full_pic.h"
#include "shell/context_registry.h"
#include "shell/context_template.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"
#include "testbed_controls.h"

bool CTestbedLauncher::CreateContext(const CContextParam&) {
    return CreateChild({}, 0, {0, 0, 640, 480}, 0);
}

void CTestbedLauncher::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(128, 128, 128)));
    platform::Rect r = clientRect();
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.drawText("Testbed: click to open the template screen.", r,
                platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

void CTestbedLauncher::onLeftDown(platform::Point, uint32_t) {
    SwitchTo("CContextTemplate");
}

CToolBoxTestbed::CToolBoxTestbed() : toolBox_(std::make_unique<CToolBox>()) {}

bool CToolBoxTestbed::CreateContext(const CContextParam&) {
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0) || !toolBox_->Create(*this))
        return false;
    publish();
    return true;
}

bool CToolBoxTestbed::Reactivate() {
    publish();
    return CContextWindow::Reactivate();
}

void CToolBoxTestbed::publish() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    if (auto* app = frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr) {
        app->currentPageName = PageName();
        app->slideAvailable = 1;
    }
}

void CToolBoxTestbed::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(40, 90, 140)));
    platform::Rect r = clientRect();
    r.bottom = 400;
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(255, 255, 255));
    for (int band = 1; band < 6; ++band)
        dc.fillRect({0, band * kBand, 640, band * kBand + 1},
                    platform::Brush::solid(platform::rgb(255, 255, 255)));
    dc.drawText("Testbed: a screen with a tool box. Page: " +
                    (PageName().empty() ? std::string("(none)") : PageName()),
                r, platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

void CToolBoxTestbed::onLeftDown(platform::Point p, uint32_t) {
    static const char* const kLong =
        "Μια πολύ μεγάλη λεζάντα που δεν χωρά στο πλάτος της οθόνης και πρέπει να κοπεί στις άκρες "
        "του παραθύρου χωρίς να σπάσει σε δεύτερη γραμμή";
    CFullPicParams params;
    switch (p.y / kBand) {
    case 0:
        params = {"ASHICO02", "Ινδουισμός: η λατρεία"};
        break;
    case 1:
        params = {"ASHICO02", kLong};
        break;
    case 2:
        params = {"ASHICO02", ""};
        break;
    case 3:
        params = {"ASNOSUCH", "Χωρίς εικόνα"};
        break;
    default:
        SwitchTo(ContextClass());
        return;
    }
    SwitchTo("CFullPic", params);
}

CTrailTestbed::CTrailTestbed() : toolBox_(std::make_unique<CToolBox>()) {}

bool CTrailTestbed::CreateContext(const CContextParam&) {
    return CreateChild({}, 0, {0, 0, 640, 480}, 0) && toolBox_->Create(*this);
}

void CTrailTestbed::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(90, 60, 110)));
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(255, 255, 255));
    const char* const bands[] = {"Publish an aspect slide", "Publish a quotation",
                                 "Publish nothing", "Open the trail editor"};
    for (int band = 0; band < 4; ++band) {
        platform::Rect r{0, band * kBand, 640, (band + 1) * kBand};
        dc.fillRect({0, r.bottom - 1, 640, r.bottom},
                    platform::Brush::solid(platform::rgb(255, 255, 255)));
        dc.drawText(bands[band], r,
                    platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
    }
    platform::Rect r{0, 4 * kBand, 640, 5 * kBand};
    dc.drawText("Published: " + shown_, r,
                platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

void CTrailTestbed::onLeftDown(platform::Point p, uint32_t) {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    auto* app = frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
    if (!app)
        return;
    switch (p.y / kBand) {
    case 0: // as the aspect matrix shows slide 2 of a religion and theme
        app->currentSlideName = kAspectSlide;
        app->currentSlideNumber = 2;
        app->currentPageName = std::string(kAspectSlide) + ".html";
        app->slideAvailable = 1;
        break;
    case 1: // as the issues matrix turns to the quotation of its slide
        app->quoteSlideName = kQuotedSlide;
        app->currentSlideName = kQuoteSlide;
        app->currentSlideNumber = 1;
        app->currentPageName = std::string(kQuoteSlide) + ".html";
        app->slideAvailable = 0;
        break;
    case 2:
        app->currentSlideName = "blank";
        app->currentSlideNumber = 1;
        app->currentPageName.clear();
        app->slideAvailable = 1;
        break;
    case 3:
        SwitchTo("CTrailSaveEdit");
        return;
    default:
        return;
    }
    shown_ = app->currentSlideName;
    invalidate();
}

void RegisterTestbedScreens() {
    RegisterPViewTestbed();
    RegisterContextTemplate();
    RegisterContext<CTestbedLauncher>("CTestbedLauncher");
    RegisterContext<CTestbedControls>("CTestbedControls");
    RegisterContext<CToolBoxTestbed>("CToolBoxTestbed");
    RegisterContext<CToolBoxTestbedEmpty>("CToolBoxTestbedEmpty", "CToolBoxTestbed");
    RegisterContext<CToolBoxTestbedMissing>("CToolBoxTestbedMissing", "CToolBoxTestbed");
    RegisterContext<CTrailTestbed>("CTrailTestbed");
    RegisterChooserTestbed();
    RegisterRuleBreakers();
}
