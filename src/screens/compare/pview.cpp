#include "screens/compare/pview.h"

#include "platform/base/files.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/json_writer.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

namespace {

CReligionApp* App() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

} // namespace

CPView::CPView() {
    bar_.SetLayout(&layout_);
}

bool CPView::CreateContext(const CContextParam& param) {
    if (const auto* p = ParamAs<CPViewParams>(param)) {
        view_ = p->view;
        hasView_ = true;
    } else if (param.has_value()) {
        return false;
    }
    // Without its layout the screen still opens; its rectangles stay empty.
    if (layout_.Load(ResolveContentPath(kLayout))) {
        layout_.FindRect("image", image_);
        layout_.FindRect("text", text_);
        layout_.FindRect("caption", caption_);
        layout_.FindRect("SLIDEBACK_AREA", barRect_);
    }
    CreateCaptionFont();
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    pane_.Create(*this, text_.left, text_.top, text_.width(), text_.height());
    if (bar_.Create(*this, kBarId, &layout_, kTransparent, "SLIDEBACK_AREA", "SLIDE_PLAY",
                    "SLIDE_PAUSE"))
        bar_.MoveTo(barRect_);
    toolBox_.Create(*this);
    if (hasView_)
        Load();
    return true;
}

void CPView::CreateCaptionFont() {
    captionFont_ = {};
    captionFont_.face = "Arial";
    captionFont_.height = kCaptionHeight;
    captionFont_.weight = 400;
    captionFont_.charset = 0;
    font_ = platform::Font::create(captionFont_);
    int dpi = platform::logicalDpi();
    int height = CReligionApp::AdjustFontHeight(captionFont_.height, dpi, dpi);
    if (height != captionFont_.height) {
        captionFont_.height = height;
        font_ = platform::Font::create(captionFont_);
    }
}

void CPView::Load() {
    CReligionApp* app = App();
    int religion = app ? app->religion : 0;
    files_ = PersonalViewFiles(ContentLocation().BasePath(), religion, view_);
    // Anything missing leaves its part empty or silent.
    portrait_.LoadFile(files_.portrait);
    // The pane would show its own page for a missing file: it stays empty.
    if (platform::fileExists(files_.page))
        pane_.Navigate(files_.page);
    captionText_ = PersonalViewCaption(religion);
    recording_ = std::make_unique<CMciWnd>();
    if (recording_->Create(CMciWnd::kHiddenStyle, *this)) {
        recording_->Stop();
        recordingOpen_ = recording_->Open(files_.recording.c_str(), 0) == 0;
        if (recordingOpen_ && bar_.exists())
            bar_.Bind(*recording_);
    }
    Publish();
}

void CPView::Publish() {
    CReligionApp* app = App();
    if (!app)
        return;
    app->currentSlideName = "blank";
    app->currentSlideNumber = 1;
    app->currentPageName = files_.page;
    // A personal view may not be taken into a trail.
    app->slideAvailable = 0;
}

void CPView::Deactivate() {
    if (bar_.exists() && bar_.IsPlaying())
        bar_.SetPlaying(false);
    CContextWindow::Deactivate();
}

bool CPView::Reactivate() {
    if (hasView_)
        Publish();
    return CContextWindow::Reactivate();
}

bool CPView::onEraseBackground(platform::DeviceContext& dc) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}

void CPView::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    if (portrait_.IsValid()) {
        const platform::Rect at = image_;
        portrait_.Draw(dc, &at);
    }
    if (captionText_.empty())
        return;
    platform::StateSaver saved(dc);
    dc.selectFont(font_);
    dc.setBkMode(platform::BackgroundMode::Transparent);
    platform::Rect r = caption_;
    dc.drawText(captionText_, r, platform::kTextCenter | platform::kTextWordBreak);
}

std::string CPView::AutomationState() const {
    platform::JsonObject o;
    o.set("view", view_);
    o.set("caption", captionText_);
    o.set("captionHeight", captionFont_.height);
    o.set("portrait", portrait_.IsValid() ? files_.portrait : std::string());
    o.set("recording", recordingOpen_ ? files_.recording : std::string());
    o.set("bar", bar_.exists());
    o.set("playing", bar_.IsPlaying());
    return o.str();
}

bool RegisterPViewScreens() {
    return RegisterContext<CPView>("CPView");
}
