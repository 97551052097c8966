#include "rule_breakers.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

namespace {

CReligionApp* App() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

template <CRuleBreaker::Rule R> class CBreaks : public CRuleBreaker {
public:
    CBreaks() : CRuleBreaker(R) {}
};

} // namespace

CRuleBreaker::CRuleBreaker(Rule rule) : rule_(rule) {
    if (rule_ == Rule::ToolBox)
        toolBox_ = std::make_unique<CToolBox>();
}

bool CRuleBreaker::CreateContext(const CContextParam&) {
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    if (toolBox_ && !toolBox_->Create(*this))
        return false;
    setTimer(kTimer, kPeriodMs);
    return true;
}

void CRuleBreaker::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    dc.fillRect(area, platform::Brush::solid(platform::rgb(120, 40, 40)));
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(255, 255, 255));
    platform::Rect top{0, 0, 640, 200};
    dc.drawText("Testbed: this screen breaks a rule of the random runs.", top,
                platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine);
}

void CRuleBreaker::onTimer(uint32_t id) {
    if (id != kTimer)
        return;
    // A second to look right first: the rule holds until then.
    if (++ticks_ * kPeriodMs >= 1000)
        breakRule();
}

void CRuleBreaker::breakRule() {
    CReligionApp* app = App();
    CShellMainFrame* frame = CShellMainFrame::Instance();
    if (!app || !frame)
        return;
    switch (rule_) {
    case Rule::Caption: // a slide beyond the count
        if (!caption_.exists())
            caption_.createButton(*this, 1050, "3 από 2", {300, 300, 400, 330});
        break;
    case Rule::Published: // a slide no disc holds, offered to the trail
        app->currentSlideName = kMissingSlide;
        app->currentSlideNumber = 1;
        app->currentPageName = std::string(kMissingSlide) + ".html";
        app->slideAvailable = 1;
        break;
    case Rule::TrailEditor: // the trail changed behind the editor's back
        if (!frame->GetCurrentContext()->IsKindOf("CTrailSaveEdit"))
            SwitchTo("CTrailSaveEdit");
        else
            app->trail.Add("ASCHGE01", "Ένα στοιχείο που ο επεξεργαστής δεν είδε");
        break;
    case Rule::Stack: // on view under the screen on top
        if (IsCurrent())
            SwitchTo("CTestbedLauncher");
        else
            show();
        break;
    case Rule::Modal: // a second message box beside the first, not over it
        if (boxes_ < 2) {
            ++boxes_;
            platform::messageBox(*system(), frame, "Ένα από δύο μηνύματα", "Religion");
            --boxes_;
        }
        break;
    case Rule::ToolBox: // open, and deaf to the pointer leaving it
        if (toolBox_->exists()) {
            toolBox_->Open();
            toolBox_->killTimer(CToolBox::kTimerLeave);
        }
        break;
    case Rule::ErrorPage: // a page that is not there
        if (!page_.exists() && page_.create(*this, {40, 220, 600, 420},
                                            platform::kStyleChild | platform::kStyleVisible, 2112))
            page_.navigate("/no/such/folder/page.html");
        break;
    }
}

void RegisterRuleBreakers() {
    using R = CRuleBreaker::Rule;
    RegisterContext<CBreaks<R::Caption>>("CBreaksCaption");
    RegisterContext<CBreaks<R::Published>>("CBreaksPublished");
    RegisterContext<CBreaks<R::TrailEditor>>("CBreaksTrailEditor");
    RegisterContext<CBreaks<R::Stack>>("CBreaksStack");
    RegisterContext<CBreaks<R::Modal>>("CBreaksModal");
    RegisterContext<CBreaks<R::ToolBox>>("CBreaksToolBox");
    RegisterContext<CBreaks<R::ErrorPage>>("CBreaksErrorPage");
}
