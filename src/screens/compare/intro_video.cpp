#include "screens/compare/intro_video.h"

#include "platform/backend/keys.h"
#include "platform/gfx/color.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "toolkit/shared_palette.h"

namespace {

// The screen's own window; the frame centres it.
constexpr platform::Rect kScreenRect{0, 0, 620, 440};

// A borrowed palette in the shape a device context selects.
platform::PalettePtr borrowPalette(const platform::Palette* palette) {
    if (!palette)
        return nullptr;
    return platform::PalettePtr(palette, [](const platform::Palette*) {});
}

} // namespace

bool CIntroVideo::CreateContext(const CContextParam&) {
    // The video paints all of its own window, so the screen leaves it out of
    // its fills rather than painting the whole clip twice beneath it.
    return CreateChild({}, platform::kStyleClipChildren, kScreenRect, 0);
}

bool CIntroVideo::OpenVideo() {
    platform::closeOwnedWindow(video_);
    video_ = std::make_unique<platform::OwnedWindow<CAVI>>();
    std::string path = ResolveContentPath(kVideoFile);
    if (!video_->Create(CMciWnd::kIntroStyle, *this, path.c_str())) {
        video_.reset();
        return false;
    }
    return true;
}

bool CIntroVideo::onCreate() {
    if (!CContextWindow::onCreate())
        return false;
    // Without the video the screen still leaves for the menu on time.
    if (OpenVideo()) {
        video_->Realize(true);
        video_->Play();
    }
    setTimer(kSkipTimer, kSkipDelayMs);
    setFocus();
    return true;
}

void CIntroVideo::onDestroy() {
    killTimer(kSkipTimer);
    platform::closeOwnedWindow(video_);
    CContextWindow::onDestroy();
}

void CIntroVideo::onSize(platform::Size size) {
    CContextWindow::onSize(size);
    if (video_)
        CentreInParent();
}

void CIntroVideo::CentreInParent() {
    platform::Window* p = parent();
    if (!p)
        return;
    platform::Rect outer = p->clientRect();
    platform::Rect r = rect();
    platform::Point at{outer.left + (outer.width() - r.width()) / 2,
                       outer.top + (outer.height() - r.height()) / 2};
    if (at.x != r.left || at.y != r.top)
        move(platform::Rect::fromSize(at, r.size()));
}

bool CIntroVideo::onEraseBackground(platform::DeviceContext& dc) {
    platform::StateSaver saved(dc);
    if (video_) {
        if (platform::PalettePtr own = borrowPalette(video_->GetPalette())) {
            dc.selectPalette(own, true);
            dc.realizePalette();
        }
    }
    dc.fillRect(clientRect(), platform::Brush::solid(platform::paletteRgb(19, 43, 99)));
    return true;
}

void CIntroVideo::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    // The video window covers its own part.
    dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
}

void CIntroVideo::OpenMainMenu() {
    SwitchTo("CMainMenu");
}

void CIntroVideo::onTimer(uint32_t id) {
    if (id != kSkipTimer)
        return;
    if (exists())
        killTimer(kSkipTimer);
    OpenMainMenu();
}

void CIntroVideo::onLeftDown(platform::Point, uint32_t) {
    if (mouseDown_)
        return;
    mouseDown_ = true;
    setCapture();
}

void CIntroVideo::onLeftUp(platform::Point, uint32_t) {
    if (!mouseDown_)
        return;
    releaseCapture();
    mouseDown_ = false;
    killTimer(kSkipTimer);
    OpenMainMenu();
}

bool CIntroVideo::onKeyDown(int key) {
    // A second way to skip, as learners expect; only while on view, since
    // the keyboard may stay here under the menu.
    if (key != platform::kKeyEscape || !IsCurrent() || !isShown())
        return CContextWindow::onKeyDown(key);
    mouseDown_ = false;
    if (hasCapture())
        releaseCapture();
    killTimer(kSkipTimer);
    OpenMainMenu();
    return true;
}

void CIntroVideo::Deactivate() {
    mouseDown_ = false;
    if (video_)
        video_->Pause();
    CContextWindow::Deactivate();
    // The device closes with its window.
    platform::closeOwnedWindow(video_);
}

bool CIntroVideo::Reactivate() {
    // The skip timer is not set again: the screen now waits for a click.
    bool opened = OpenVideo();
    bool shown = CContextWindow::Reactivate();
    setFocus();
    if (!opened)
        return false;
    return shown && video_->Play() == 0;
}

CSharedPalette* CIntroVideo::GetSerfPalette() const {
    return video_ ? CSharedPalette::FromPalette(video_->GetPalette()) : nullptr;
}

void CIntroVideo::OnPaletteRealized(bool background) {
    if (video_ && video_->Realize(background) == 0) {
        invalidate();
        update();
    }
}

void RegisterIntroScreens() {
    RegisterContext<CIntroVideo>("CIntroVideo");
}
