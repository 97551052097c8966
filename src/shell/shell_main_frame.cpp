#include "shell/shell_main_frame.h"

#include "platform/backend/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/system_menu.h"
#include "platform/ui/window_system.h"
#include "shell/context_window.h"
#include "shell/message_boxes.h"
#include "shell/shell_win_app.h"

#include <cctype>

namespace {

constexpr const char* kSection = "Main";
constexpr const char* kFullScreenKey = "Full Screen";
constexpr const char* kPositionKey = "Position";
constexpr const char* kProgramTitle = "Religion";
// The palette messages of the system, passed on to the master.
constexpr uint32_t kMsgQueryNewPalette = 0x030F;
constexpr uint32_t kMsgPaletteChanged = 0x0311;

CShellMainFrame*& instance() {
    static CShellMainFrame* frame = nullptr;
    return frame;
}

} // namespace

CShellMainFrame::CShellMainFrame(platform::WindowSystem& ui, CShellWinApp& app)
    : CPersistence(&app.Profile(), kSection), ui_(ui), app_(app) {}

CShellMainFrame::~CShellMainFrame() {
    deleteContexts();
    if (instance() == this)
        instance() = nullptr;
}

CShellMainFrame* CShellMainFrame::Instance() {
    return instance();
}

bool CShellMainFrame::CreateFrameWindow(int /*resourceId*/, uint32_t style) {
    // The platform's default placement: three quarters of the desktop, centred.
    platform::Size d = ui_.metrics().desktop;
    platform::Rect client{d.cx / 8, d.cy / 8, d.cx - d.cx / 8, d.cy - d.cy / 8};
    modifyStyle(0, style);
    return createTopLevel(ui_, frameRectFor(client), style, kProgramTitle);
}

platform::Rect CShellMainFrame::frameRectFor(const platform::Rect& client) const {
    const platform::ScreenMetrics& m = ui_.metrics();
    uint32_t s = style();
    if ((s & platform::kStyleCaption) == platform::kStyleCaption)
        return {client.left - m.dialogFrameWidth,
                client.top - m.dialogFrameHeight - m.captionHeight,
                client.right + m.dialogFrameWidth, client.bottom + m.dialogFrameHeight};
    if (s & platform::kStyleBorder)
        return client.inflate(m.borderWidth, m.borderHeight);
    return client;
}

bool CShellMainFrame::onCreate() {
    ui_.setAccelerators(this, {{platform::kKeyF4, kCommandFullScreen}});
    setBackground(platform::rgb(0, 0, 0));
    SetStoring(false);
    bool full = true;
    PersistValue(kFullScreenKey, full, true);
    PersistPlacement(kPositionKey, *this, nullptr);
    if (full) {
        fullScreen_ = false;
        SetFullScreen(true);
    }
    // Screens made during the rest of creation look for the frame.
    instance() = this;
    ui_.setMainWindow(this);
    mainDc_ = deviceContext();
    paletteMaster_.SetMainContext(mainDc_ ? &*mainDc_ : nullptr);
    // The system's own items, in the system's language.
    systemMenu_.clear();
    for (int id : std::initializer_list<int>{platform::kSysRestore, platform::kSysMove,
                                             platform::kSysSize, platform::kSysMinimize,
                                             platform::kSysMaximize, 0, platform::kSysClose})
        systemMenu_.push_back({id, id ? platform::systemMenuText(id) : std::string()});
    CustomizeSystemMenu(systemMenu_);
    return true;
}

void CShellMainFrame::onDestroy() {
    SetStoring(true);
    PersistValue(kFullScreenKey, fullScreen_, true);
    if (!fullScreen_)
        PersistPlacement(kPositionKey, *this, nullptr);
    paletteMaster_.SetMainContext(nullptr);
    mainDc_.reset();
}

void CShellMainFrame::deleteContexts() {
    freeClosedContexts();
    while (!contexts_.empty())
        contexts_.pop_back();
}

CWindowPlacement CShellMainFrame::GetWindowPlacement() const {
    CWindowPlacement p;
    p.normal = (maximized_ || minimized_) ? normal_ : rect();
    p.maximized = maximized_;
    p.minimized = minimized_;
    return p;
}

void CShellMainFrame::ApplyWindowPlacement(const CWindowPlacement& p, bool longForm) {
    normal_ = p.normal;
    if (!longForm) {
        // Not shown yet: the flag waits for the first showing.
        startMaximized_ = p.maximized;
        if (!maximized_ && !minimized_)
            move(p.normal);
        return;
    }
    if (p.minimized) {
        maximized_ = p.maximized; // restores to maximised
        minimize();
        return;
    }
    if (p.maximized) {
        minimized_ = false;
        maximized_ = true;
        platform::Size d = ui_.metrics().desktop;
        move(frameRectFor({0, ui_.metrics().captionHeight, d.cx, d.cy}));
        return;
    }
    if (!maximized_ && !minimized_)
        move(p.normal);
}

void CShellMainFrame::ShowFrame() {
    if (startMaximized_ && !maximized_) {
        maximized_ = true;
        platform::Size d = ui_.metrics().desktop;
        if (fullScreen_)
            move(frameRectFor({0, 0, d.cx, d.cy}));
        else
            move(frameRectFor({0, ui_.metrics().captionHeight, d.cx, d.cy}));
    }
    startMaximized_ = false;
    show();
}

void CShellMainFrame::minimize() {
    if (!minimized_ && !maximized_)
        normal_ = rect();
    minimized_ = true;
    ui_.backend().minimizeWindow();
}

bool CShellMainFrame::SetFullScreen(bool on) {
    if (minimized_)
        return false;
    if (on) {
        SetStoring(true);
        if (!fullScreen_)
            PersistPlacementLong(kPositionKey, *this, nullptr);
        modifyExStyle(kExStyleClientEdge, 0);
        fullScreen_ = true;
    } else {
        fullScreen_ = false;
        modifyExStyle(0, kExStyleClientEdge);
        SetStoring(false);
        PersistPlacementLong(kPositionKey, *this, nullptr);
    }
    platform::Size d = ui_.metrics().desktop;
    if (fullScreen_)
        move(frameRectFor({0, 0, d.cx, d.cy}));
    else if (maximized_)
        move(frameRectFor({0, ui_.metrics().captionHeight, d.cx, d.cy}));
    ui_.backend().setFullScreen(fullScreen_);
    RecalcLayout(true);
    return true;
}

void CShellMainFrame::onSize(platform::Size) {
    RecalcLayout(true);
}

bool CShellMainFrame::onEraseBackground(platform::DeviceContext& dc) {
    dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(0, 0, 0)));
    return true;
}

bool CShellMainFrame::onCommand(const platform::Command& c) {
    if (c.id == kCommandFullScreen) {
        SetFullScreen(!IsFullScreen());
        return true;
    }
    if (c.id == kCommandAbout) {
        app_.OnAppAbout();
        return true;
    }
    if (c.id == kCommandAppExit) {
        post({platform::kMsgClose});
        return true;
    }
    return false;
}

CContextWindow* CShellMainFrame::keyScreen() const {
    CContextWindow* screen = GetCurrentContext();
    platform::Window* focus = ui_.focus();
    if (!screen || (focus && focus->isDescendantOf(screen)))
        return nullptr;
    return screen;
}

bool CShellMainFrame::onKeyDown(int key) {
    CContextWindow* screen = keyScreen();
    return screen && screen->send({platform::kMsgKeyDown, uint64_t(key)}) != 0;
}

bool CShellMainFrame::onKeyUp(int key) {
    CContextWindow* screen = keyScreen();
    return screen && screen->send({platform::kMsgKeyUp, uint64_t(key)}) != 0;
}

bool CShellMainFrame::onChar(char32_t c) {
    CContextWindow* screen = keyScreen();
    return screen && screen->send({platform::kMsgChar, uint64_t(c)}) != 0;
}

void CShellMainFrame::RecalcLayout(bool /*notify*/) {
    CContextWindow* screen = GetCurrentContext();
    if (placing_ || !screen || !exists())
        return;
    placing_ = true;
    using platform::kScrollBarHorizontal;
    using platform::kScrollBarVertical;
    const platform::ScreenMetrics& m = ui_.metrics();
    platform::Rect r = clientRect();
    if (hasScrollBar(kScrollBarHorizontal))
        r.bottom += m.hScrollHeight;
    if (hasScrollBar(kScrollBarVertical))
        r.right += m.vScrollWidth;
    CScreenSizing sizing{screen->GetSizingMode(), screen->GetMinimumSize(), screen->GetAspect()};
    CScreenPlacement p =
        PlaceScreen(r, screen->rect().size(), sizing, m.hScrollHeight, m.vScrollWidth,
                    scrollInfo(kScrollBarHorizontal).pos, scrollInfo(kScrollBarVertical).pos);
    // A bar that is not needed goes away rather than covering part of a
    // full-screen picture.
    showScrollBar(kScrollBarHorizontal, p.hBar);
    showScrollBar(kScrollBarVertical, p.vBar);
    setScrollInfo(kScrollBarHorizontal, {0, p.h.max, p.h.page, p.h.pos});
    setScrollInfo(kScrollBarVertical, {0, p.v.max, p.v.page, p.v.pos});
    enableScrollBar(kScrollBarHorizontal, p.hBar);
    enableScrollBar(kScrollBarVertical, p.vBar);
    int dx = p.hBar ? scrollInfo(kScrollBarHorizontal).pos : 0;
    int dy = p.vBar ? scrollInfo(kScrollBarVertical).pos : 0;
    // The screen may have gone while the bars changed the client area.
    if (GetCurrentContext() == screen)
        screen->move(p.screen.offset(-dx, -dy), true);
    placing_ = false;
}

void CShellMainFrame::scroll(int bar, int code, int pos) {
    platform::ScrollInfo info = scrollInfo(bar);
    platform::Rect c = clientRect();
    int extent = bar == platform::kScrollBarHorizontal ? c.width() : c.height();
    int target = ScrollTarget(code, pos, info.pos, info.max, extent);
    if (target == info.pos)
        return;
    int old = info.pos;
    info.pos = target;
    setScrollInfo(bar, info);
    int moved = scrollInfo(bar).pos;
    if (bar == platform::kScrollBarHorizontal)
        scrollWindow(old - moved, 0);
    else
        scrollWindow(0, old - moved);
}

void CShellMainFrame::onHScroll(int code, int pos, platform::Window* bar) {
    if (!bar)
        scroll(platform::kScrollBarHorizontal, code, pos);
}

void CShellMainFrame::onVScroll(int code, int pos, platform::Window* bar) {
    if (!bar)
        scroll(platform::kScrollBarVertical, code, pos);
}

bool CShellMainFrame::OnDeviceArrival(const platform::DeviceReport& report) {
    if (report.deviceType == platform::kDeviceTypeVolume) {
        std::string root;
        for (int bit = 0; bit < 26; ++bit) {
            if (report.unitMask & (1u << bit)) {
                root = std::string(1, char('a' + bit)) + ":\\";
                break;
            }
        }
        app_.OnMediaArrived(root);
    }
    return true;
}

namespace {

// Whether a volume report names the drive of the base folder.
bool holdsBase(const CShellWinApp& app, const platform::DeviceReport& report) {
    if (report.deviceType != platform::kDeviceTypeVolume)
        return false;
    std::optional<char> letter = app.BaseDriveLetter();
    if (!letter)
        return false;
    int bit = std::tolower(static_cast<unsigned char>(*letter)) - 'a';
    return bit >= 0 && bit < 26 && (report.unitMask & (1u << bit));
}

} // namespace

bool CShellMainFrame::OnDeviceQueryRemove(const platform::DeviceReport& report) {
    return holdsBase(app_, report) ? app_.QueryMediaRemove() : true;
}

bool CShellMainFrame::OnDeviceRemoveComplete(const platform::DeviceReport& report) {
    if (holdsBase(app_, report))
        app_.OnMediaRemoved();
    return true;
}

bool CShellMainFrame::onDeviceChange(uint32_t event, const platform::DeviceReport* report) {
    if (!report)
        return Window::onDeviceChange(event, report);
    switch (event) {
    case platform::kDeviceArrival:
        return OnDeviceArrival(*report);
    case platform::kDeviceQueryRemove:
        return OnDeviceQueryRemove(*report);
    case platform::kDeviceRemoveComplete:
        return OnDeviceRemoveComplete(*report);
    default:
        return Window::onDeviceChange(event, report);
    }
}

int64_t CShellMainFrame::onMessage(const platform::Message& m) {
    switch (m.id) {
    case platform::kMsgActivateApp:
        // Another program took the keyboard: a menu left open would wait for
        // keys that go elsewhere.
        if (m.wParam == 0)
            CloseSystemMenu();
        if (m.wParam == 0 && fullScreen_)
            minimize();
        else if (m.wParam != 0)
            minimized_ = false; // the platform brought the window back
        return 0;
    case kMsgQueryNewPalette:
        return paletteMaster_.OnQueryNewPalette() ? 1 : 0;
    case kMsgPaletteChanged:
        if (m.source != this)
            paletteMaster_.OnPaletteChanged(minimized_);
        return 0;
    default:
        return Window::onMessage(m);
    }
}

void CShellMainFrame::ShowLowResources() {
    if (CMessageBoxes* boxes = app_.Services().messageBoxes)
        boxes->ShowCaptioned(kLowResources, kProgramTitle);
    else
        platform::messageBox(ui_, this, kLowResources, kProgramTitle);
}
