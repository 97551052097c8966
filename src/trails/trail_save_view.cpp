#include "trails/trail_save_view.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/owned_window.h"
#include "shell/content_location.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"
#include "shell/tool_box.h"
#include "trails/trail_picture_fit.h"
#include "trails/ts_selector.h"

#include <algorithm>

bool CTrailPagePane::AllowNavigation(const platform::NavigationRequest&) {
    return view_.TakeNavigation();
}

CTrailSaveView::CTrailSaveView()
    : toolBox_(std::make_unique<CToolBox>(kToolBoxClosed, kToolBoxOpen)) {
    for (CCUIButton& b : buttons_)
        b.SetLayout(&layout_);
}

CTrailSaveView::~CTrailSaveView() = default;

bool CTrailSaveView::CreateContext(const CContextParam& param) {
    if (!AcceptsParam(param))
        return false;
    CShellMainFrame* frame = CShellMainFrame::Instance();
    app_ = frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
    if (!app_)
        return false;
    platform::FontDescription desc;
    desc.face = "Arial";
    desc.height = kFontHeight;
    if (!layout_.Load(ResolveContentPath(kLayoutFile)) || !CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    int dpi = platform::logicalDpi();
    desc.height = CReligionApp::AdjustFontHeight(kFontHeight, dpi, dpi);
    font_ = platform::Font::create(desc);
    CCUIRect r;
    if (layout_.FindRect("PICTURE", r))
        pictureFrame_ = r.GetRect();
    if (layout_.FindRect("TEXT", r))
        textFrame_ = r.GetRect();
    if (layout_.FindRect("SLIDEINFO", r))
        infoFrame_ = r.GetRect();
    MakePane();
    struct Spec {
        int id;
        const char *normal, *pressed, *place;
    };
    const Spec specs[] = {{kSelect, "SELECT", "SELECT_HI", "SELECT"},
                          {kLeft, "LEFT_MID", "LEFT_HI", "LEFT_POS"},
                          {kRight, "RIGHT_MID", "RIGHT_HI", "RIGHT_POS"}};
    for (size_t i = 0; i < std::size(specs); ++i) {
        const Spec& s = specs[i];
        // The arrows look pressed under the pointer too.
        std::string hover = i == 0 ? "SELECT_MID" : s.pressed;
        if (buttons_[i].CreateNamed(*this, s.id, s.normal, s.pressed, nullptr, hover.c_str()) &&
            layout_.FindRect(s.place, r))
            buttons_[i].MoveTo(r.GetRect());
    }
    toolBox_->Create(*this);

    const auto* params = ParamAs<CTrailSaveViewParams>(param);
    int start = params ? params->start : 0;
    total_ = int(app_->trail.GetCount());
    current_ = start;
    ShowItem(start);
    // No button of the screen below may keep the mouse.
    setCapture();
    releaseCapture();
    return true;
}

void CTrailSaveView::ShowItem(int i) {
    const CTrailSaveItem* item = app_->trail.GetAt(i);
    if (!item)
        return;
    const std::string& name = item->GetSlideName();
    MakePane();
    picture_.LoadFile(ResolveContentPath(name + ".bmp"));
    navigationAllowed_ = true;
    pane_.Navigate(ResolveContentPath(name + ".html"));
    // The page raises its event at once; a flag it left unspent must not let
    // a later link through.
    navigationAllowed_ = false;
    // Nothing of the viewer goes into a trail or an export.
    app_->currentSlideName = "blank";
    app_->currentSlideNumber = 1;
    app_->currentPageName.clear();
    current_ = i;
    invalidate(pictureFrame_, true);
    invalidate(infoFrame_, true);
    update();
}

void CTrailSaveView::MakePane() {
    if (pane_.exists())
        return;
    pane_.Create(*this, textFrame_.left, textFrame_.top, textFrame_.width(), textFrame_.height(),
                 CMSDbrowser::kControlId);
    // A trail may name a slide this disc lacks: the pane says so, rather
    // than leaving the learner before an empty page.
    pane_.GetBrowser().setFailureDisplay(platform::FailureDisplay::ErrorPage);
}

void CTrailSaveView::ShowNothing() {
    picture_.Empty();
    // No pane at all: an empty trail has no page, not the last one shown.
    pane_.Destroy();
    app_->currentSlideName = "blank";
    app_->currentSlideNumber = 1;
    app_->currentPageName.clear();
    current_ = 0;
    invalidate();
    update();
}

bool CTrailSaveView::Reactivate() {
    // The position line counts the trail on view, and the item shown is the
    // one the line names: never an index left over from before.
    const int count = int(app_->trail.GetCount());
    total_ = count;
    if (count == 0)
        ShowNothing();
    else
        ShowItem(std::clamp(current_, 0, count - 1));
    return CContextWindow::Reactivate();
}

bool CTrailSaveView::TakeNavigation() {
    bool allowed = navigationAllowed_;
    navigationAllowed_ = false;
    if (!allowed)
        ++refused_;
    return allowed;
}

void CTrailSaveView::Left() {
    if (current_ > 0)
        ShowItem(current_ - 1);
}

void CTrailSaveView::Right() {
    // The trail may have changed under an editor opened from here.
    if (size_t(current_) + 1 < app_->trail.GetCount())
        ShowItem(current_ + 1);
}

void CTrailSaveView::Select() {
    if (selecting_ || !system())
        return;
    selecting_ = true;
    platform::OwnedWindow<CTSselector> selector(app_->trail, current_);
    int result = selector.Run(*system(), this);
    selecting_ = false;
    if (result == platform::kResultOk)
        ShowItem(selector.Chosen());
}

bool CTrailSaveView::onCommand(const platform::Command& c) {
    switch (c.id) {
    case kSelect:
        Select();
        break;
    case kLeft:
        Left();
        break;
    case kRight:
        Right();
        break;
    default:
        break;
    }
    return true;
}

std::string CTrailSaveView::InfoText() const {
    return total_ > 0 ? TrailSlideInfo(current_ + 1, total_) : std::string();
}

platform::Rect CTrailSaveView::PictureRect() const {
    return FitPictureInFrame(picture_.Width(), picture_.Height(), pictureFrame_);
}

void CTrailSaveView::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    using namespace platform;
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", &area, 0))
        dc.fillRect(area, Brush::solid(rgb(255, 255, 255)));
    if (picture_.IsValid()) {
        Rect dst = PictureRect();
        if (!dst.isEmpty())
            picture_.Draw(dc, &dst, nullptr, nullptr, kSrcCopy);
    }
    StateSaver saved(dc);
    dc.selectFont(font_);
    dc.setBkMode(BackgroundMode::Transparent);
    Rect info = infoFrame_;
    dc.drawText(InfoText(), info, kTextCenter | kTextVCenter | kTextSingleLine);
}

std::string CTrailSaveView::AutomationState() const {
    platform::JsonObject out;
    out.set("index", int64_t{current_});
    out.set("total", int64_t{total_});
    out.set("info", InfoText());
    platform::Rect p = PictureRect();
    out.setRaw("picture", "[" + std::to_string(p.left) + "," + std::to_string(p.top) + "," +
                              std::to_string(p.right) + "," + std::to_string(p.bottom) + "]");
    out.set("page", pane_.exists() ? const_cast<CTrailPagePane&>(pane_).GetBrowser().location()
                                   : std::string());
    out.set("refused", int64_t{refused_});
    return out.str();
}
