#include "platform/media/media_window.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/weak_window.h"
#include "platform/ui/window_system.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Posted to itself when the device changed during playback: the device's
// listener runs inside its update, where nothing may close the device.
constexpr uint32_t kMsgDeviceChanged = kMsgUser + 99;
constexpr uint32_t kPosTimer = 0x4D57;
// Aliases of window devices start above what command strings use.
constexpr unsigned kFirstAlias = 65536;
unsigned g_nextAlias = kFirstAlias;

std::vector<MediaWindow*>& liveWindows() {
    static std::vector<MediaWindow*> windows;
    return windows;
}

// Copies `text` into a caller's buffer of `length` characters, terminated.
void fillBuffer(const Message& m, std::string_view text) {
    if (m.lParam == 0 || m.wParam == 0)
        return;
    char* out = reinterpret_cast<char*>(m.lParam);
    size_t n = std::min<size_t>(text.size(), size_t(m.wParam) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Drawing scales through tables as wide as the destination: keep it bounded.
bool sensibleRect(const Rect& r) {
    constexpr int kLimit = 16384;
    auto inside = [](int v) { return v >= -kLimit && v <= kLimit; };
    return inside(r.left) && inside(r.top) && inside(r.right) && inside(r.bottom) &&
           r.width() >= 0 && r.height() >= 0;
}

const char* textParam(int64_t lParam) {
    return lParam == 0 ? nullptr : reinterpret_cast<const char*>(lParam);
}

int64_t modeNumberOf(MediaMode mode) {
    switch (mode) {
    case MediaMode::NotReady:
        return kModeNotReady;
    case MediaMode::Open:
        return kModeOpen;
    case MediaMode::Stopped:
        return kModeStopped;
    case MediaMode::Playing:
        return kModePlaying;
    case MediaMode::Paused:
        return kModePaused;
    case MediaMode::Seeking:
        return kModeSeeking;
    }
    return kModeNotReady;
}

PalettePtr paletteOf(const ColorTable& table) {
    std::vector<PaletteEntry> entries;
    entries.reserve(table.size());
    for (uint32_t c : table)
        entries.push_back({uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0});
    return std::make_shared<const Palette>(std::move(entries));
}

} // namespace

MediaWindow::MediaWindow(MediaSystem& system) : system_(&system) {
    liveWindows().push_back(this);
}

MediaWindow::MediaWindow() : system_(nullptr) {
    liveWindows().push_back(this);
}

MediaWindow::~MediaWindow() {
    closeDevice();
    std::erase(liveWindows(), this);
}

void MediaWindow::detachAll(const MediaSystem& system) {
    for (MediaWindow* w : std::vector<MediaWindow*>(liveWindows()))
        if (w->system_ == &system)
            w->detach();
}

void MediaWindow::detach() {
    closeDevice();
    system_ = nullptr;
    invalidate();
}

void MediaWindow::attach(MediaSystem& system) {
    if (system_ == &system)
        return;
    closeDevice();
    system_ = &system;
}

bool MediaWindow::createMedia(Window& parent, uint32_t style, std::string_view file) {
    // No size yet: opening a video gives it one, unless the caller places it.
    if (!create(parent, Rect{0, 0, 0, 0}, style))
        return false;
    if (!file.empty()) {
        std::string name(file);
        send({kMwOpen, 0, reinterpret_cast<int64_t>(name.c_str())});
    }
    return exists();
}

bool MediaWindow::onCreate() {
    owner_ = parent() ? parent()->handle() : 0;
    restartPosTimer();
    return true;
}

void MediaWindow::onDestroy() {
    closeDevice();
}

MediaDevice* MediaWindow::device() {
    if (!system_ || deviceId_ == 0)
        return nullptr;
    MediaDevice* d = system_->devices().device(deviceId_);
    if (!d) // closed from outside through its number
        deviceId_ = alias_ = 0;
    return d;
}

unsigned MediaWindow::deviceId() {
    device();
    return deviceId_;
}

void MediaWindow::closeDevice() {
    if (system_ && deviceId_ != 0)
        system_->devices().close(deviceId_);
    deviceId_ = alias_ = 0;
    palette_.reset();
    source_.reset();
}

unsigned MediaWindow::result(unsigned error) {
    lastError_ = error;
    if (error != kMediaOk && (mediaStyles() & kMwNotifyErrorStyle))
        notifyOwner(kMwNotifyError, error);
    return error;
}

void MediaWindow::notifyOwner(uint32_t message, int64_t value) {
    WindowSystem* sys = system();
    if (!sys)
        return;
    if (Window* owner = sys->find(owner_))
        sys->send(owner, {message, handle(), value, this});
}

int64_t MediaWindow::modeNumber() {
    MediaDevice* d = device();
    return d ? modeNumberOf(d->mode()) : kModeNotReady;
}

void MediaWindow::checkChanges(bool position) {
    if (!exists())
        return;
    WeakWindow<> self(this);
    MediaDevice* d = device();
    if (uint64_t serial = d ? d->frameSerial() : 0; serial != shownSerial_) {
        shownSerial_ = serial;
        invalidate(destRect(), false);
    }
    int64_t mode = modeNumber();
    if (mode != lastMode_) {
        lastMode_ = mode;
        if (mediaStyles() & kMwNotifyModeStyle)
            notifyOwner(kMwNotifyMode, mode);
    }
    // The owner's handler may have destroyed this window.
    if (!position || !self || !(mediaStyles() & kMwNotifyPosStyle))
        return;
    int64_t pos = (d = device()) ? d->position() : 0;
    if (pos != lastPos_) {
        lastPos_ = pos;
        notifyOwner(kMwNotifyPos, pos);
    }
}

void MediaWindow::autoSize() {
    MediaDevice* d = device();
    if (!d || !d->info() || !d->info()->hasVideo || (mediaStyles() & kMwNoAutoSizeWindow))
        return;
    Rect r = rect(), c = clientRect();
    int w = int(int64_t(d->info()->width) * zoom_ / 100) + (r.width() - c.width());
    int h = int(int64_t(d->info()->height) * zoom_ / 100) + (r.height() - c.height());
    if (w != r.width() || h != r.height())
        move(Rect{r.left, r.top, r.left + w, r.top + h});
}

void MediaWindow::restartPosTimer() {
    int period = 0;
    if (mediaStyles() & kMwNotifyPosStyle) {
        WindowSystem* sys = system();
        Window* focus = sys ? sys->focus() : nullptr;
        period = focus && focus->isDescendantOf(topLevel()) ? activeMs_ : inactiveMs_;
    }
    if (period == posTimerMs_)
        return;
    if (posTimerMs_ > 0)
        killTimer(kPosTimer);
    posTimerMs_ = period;
    if (period > 0)
        setTimer(kPosTimer, period);
}

void MediaWindow::onTimer(uint32_t id) {
    if (id != kPosTimer)
        return;
    restartPosTimer();
    checkChanges();
}

void MediaWindow::onSize(Size) {
    invalidate();
    if (mediaStyles() & kMwNotifySizeStyle)
        notifyOwner(kMwNotifySize, 0);
}

unsigned MediaWindow::openFile(uint64_t flags, int64_t fileParam) {
    if (!system_)
        return result(kMediaInvalidDeviceId);
    // There is no file dialog and nothing to record with.
    if (fileParam == kAskForFile || (flags & kOpenNew))
        return result(kMediaUnsupportedFunction);
    const char* file = textParam(fileParam);
    if (!file || !*file)
        return result(kMediaMissingStringArgument);
    closeDevice();
    auto path = resolvePath(file);
    if (!path || isDirectory(*path)) {
        logLine("media", std::string(file) + (path ? ": it is a folder" : ": no such file"));
        checkChanges();
        return result(kMediaFileNotFound);
    }
    unsigned id = 0;
    for (unsigned tries = 0; id == 0 && tries < 1000; ++tries) {
        alias_ = g_nextAlias++;
        if (g_nextAlias < kFirstAlias)
            g_nextAlias = kFirstAlias;
        id = system_->devices().create(std::to_string(alias_));
    }
    MediaDevice* d = id ? system_->devices().device(id) : nullptr;
    if (!d || !d->open(*path)) {
        if (id)
            system_->devices().close(id);
        alias_ = 0;
        checkChanges();
        return result(kMediaInvalidFile);
    }
    deviceId_ = id;
    d->setChangeListener([self = WeakWindow<MediaWindow>(this)](MediaDevice&) {
        MediaWindow* w = self.get();
        if (w && !w->changePosted_) {
            w->changePosted_ = true;
            w->post({kMsgDeviceChanged});
        }
    });
    if (auto table = d->palette())
        palette_ = paletteOf(*table);
    lastPos_.reset();
    autoSize();
    invalidate();
    if (mediaStyles() & kMwNotifyMediaStyle) {
        std::string name = d->fileName();
        notifyOwner(kMwNotifyMedia, reinterpret_cast<int64_t>(name.c_str()));
    }
    checkChanges();
    return result(kMediaOk);
}

unsigned MediaWindow::sendString(const char* command) {
    if (!command)
        return result(kMediaMissingCommandString);
    if (!system_ || deviceId() == 0)
        return result(kMediaInvalidDeviceId);
    // The device's name goes after the verb: "status mode" -> "status 65536 mode".
    std::string_view text(command);
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return result(kMediaMissingCommandString);
    size_t end = std::min(text.find_first_of(" \t", start), text.size());
    std::string full = std::string(text.substr(start, end - start)) + " " + std::to_string(alias_) +
                       std::string(text.substr(end));
    answer_.clear();
    unsigned error = system_->commands().send(full, &answer_, NotifyWindow(handle()));
    checkChanges();
    return result(error);
}

int64_t MediaWindow::handle(const Message& m) {
    if (m.id == kMsgDeviceChanged) {
        changePosted_ = false;
        checkChanges(false);
        return 0;
    }
    if ((m.id >= kMsgUser + 100 && m.id <= kMsgUser + 153) ||
        (m.id >= kMciClose && m.id <= kMciResume))
        return command(m);
    return Window::handle(m);
}

int64_t MediaWindow::command(const Message& m) {
    MediaDevice* d = device();
    auto needDevice = [&] { return d ? kMediaOk : unsigned(kMediaInvalidDeviceId); };
    auto done = [&](bool ok, unsigned failure = kMediaOutOfRange) -> int64_t {
        checkChanges();
        return result(ok ? kMediaOk : failure);
    };
    auto rectParam = [&]() { return reinterpret_cast<Rect*>(m.lParam); };

    switch (m.id) {
    case kMwOpen:
        return openFile(m.wParam, m.lParam);
    case kMciClose:
        if (!d)
            return result(kMediaInvalidDeviceId);
        closeDevice();
        invalidate();
        if (mediaStyles() & kMwNotifyMediaStyle)
            notifyOwner(kMwNotifyMedia, reinterpret_cast<int64_t>(""));
        return done(true);
    case kMciPlay:
        if (!d)
            return result(needDevice());
        return done(d->play());
    case kMwPlayFrom:
        if (!d)
            return result(needDevice());
        return done(d->play(m.lParam));
    case kMwPlayTo:
        if (!d)
            return result(needDevice());
        return done(d->play(std::nullopt, m.lParam));
    case kMciStop:
        if (!d)
            return result(needDevice());
        return done(d->stop());
    case kMciPause:
        if (!d)
            return result(needDevice());
        return done(d->pause());
    case kMciResume:
        if (!d)
            return result(needDevice());
        return done(d->resume());
    case kMciSeek:
        if (!d)
            return result(needDevice());
        if (m.lParam == kSeekToStart)
            return done(d->seekToStart());
        if (m.lParam == kSeekToEnd)
            return done(d->seekToEnd());
        return done(d->seek(m.lParam));
    case kMciStep:
        if (!d)
            return result(needDevice());
        return done(d->step(m.lParam), kMediaUnsupportedFunction);
    case kMciRecord:
    case kMciSave:
    case kMwNew:
    case kMwEject:
    case kMwPlayReverse:
        // Files are only played here, forwards.
        return result(d ? unsigned(kMediaUnsupportedFunction) : needDevice());

    case kMwGetDeviceId:
        return deviceId_;
    case kMwGetAlias:
        return d ? alias_ : 0;
    case kMwGetMode: {
        int64_t mode = modeNumber();
        fillBuffer(m, d ? mediaModeName(d->mode()) : "not ready");
        return mode;
    }
    case kMwGetPosition: {
        int64_t pos = d ? d->position() : 0;
        fillBuffer(m, std::to_string(pos));
        return pos;
    }
    case kMwGetStart:
        return d ? d->start() : 0;
    case kMwGetLength:
        return d ? d->length() : 0;
    case kMwGetEnd:
        return d ? d->end() : 0;
    case kMwSetTimeFormat: {
        if (!d)
            return result(needDevice());
        const char* text = textParam(m.lParam);
        std::string format = asciiLower(text ? text : "");
        if (format == "ms" || format == "milliseconds")
            return done(d->setTimeFormat(TimeFormat::Milliseconds));
        if (format == "frames")
            return done(d->setTimeFormat(TimeFormat::Frames), kMediaBadTimeFormat);
        return result(kMediaBadTimeFormat);
    }
    case kMwGetTimeFormat: {
        bool frames = d && d->timeFormat() == TimeFormat::Frames;
        fillBuffer(m, frames ? "frames" : "ms");
        return frames ? kTimeFormatFrames : kTimeFormatMilliseconds;
    }
    case kMwValidateMedia:
        lastPos_.reset();
        invalidate();
        checkChanges();
        return 0;
    case kMwGetVolume:
        return d ? d->volume() : 0;
    case kMwSetVolume:
        return d ? done(d->setVolume(int(m.lParam))) : result(needDevice());
    case kMwGetSpeed:
        return d ? d->speed() : 0;
    case kMwSetSpeed:
        return d ? done(d->setSpeed(int(m.lParam))) : result(needDevice());
    case kMwGetRepeat:
        return d && d->repeat() ? 1 : 0;
    case kMwSetRepeat:
        if (d)
            d->setRepeat(m.lParam != 0);
        return 0;
    case kMwGetZoom:
        return zoom_;
    case kMwSetZoom:
        if (m.lParam <= 0 || m.lParam > 1000)
            return result(kMediaOutOfRange);
        zoom_ = int(m.lParam);
        autoSize();
        return 0;
    case kMwGetActiveTimer:
        return activeMs_;
    case kMwGetInactiveTimer:
        return inactiveMs_;
    case kMwSetActiveTimer:
    case kMwSetInactiveTimer:
    case kMwSetTimers: {
        int active = m.id == kMwSetInactiveTimer ? activeMs_ : int(m.wParam);
        int inactive = m.id == kMwSetActiveTimer     ? inactiveMs_
                       : m.id == kMwSetInactiveTimer ? int(m.wParam)
                                                     : int(m.lParam);
        // Too short a period would only keep the loop busy.
        activeMs_ = std::max(active, 10);
        inactiveMs_ = std::max(inactive, 10);
        posTimerMs_ = -1; // restart with the new period
        restartPosTimer();
        return 0;
    }
    case kMwRealize:
        // The display is true colour: realising changes nothing, but it still
        // succeeds only for a picture with colours to realise.
        if (!d)
            return result(needDevice());
        if (!d->info()->hasVideo)
            return result(kMediaUnsupportedFunction);
        realizePalette(palette_, m.wParam != 0);
        invalidate();
        return result(kMediaOk);
    case kMwGetPalette:
        return reinterpret_cast<int64_t>(palette_.get());
    case kMwSetPalette:
        if (m.wParam == 0)
            return result(kMediaMissingParameter);
        palette_ = std::make_shared<const Palette>(*reinterpret_cast<const Palette*>(m.wParam));
        return result(kMediaOk);
    case kMwSendString:
        return sendString(textParam(m.lParam));
    case kMwReturnString:
        fillBuffer(m, answer_);
        return answer_.size() < m.wParam ? 0 : int64_t(kMediaParamOverflow);
    case kMwGetError:
        fillBuffer(m, mediaErrorText(lastError_));
        return lastError_;
    case kMwGetFileName:
        if (!d)
            return result(needDevice());
        fillBuffer(m, d->fileName());
        return 0;
    case kMwGetDevice:
        if (!d)
            return result(needDevice());
        fillBuffer(m, d->info()->hasVideo ? "avivideo" : "waveaudio");
        return 0;
    case kMwGetStyles:
        return mediaStyles();
    case kMwChangeStyles: {
        uint32_t mask = uint32_t(m.wParam) & kMwStyleMask;
        uint32_t bits = uint32_t(m.lParam) & mask;
        modifyStyle(mask & ~bits, bits);
        autoSize();
        restartPosTimer();
        return 0;
    }
    case kMwGetSource:
    case kMwGetDest:
        if (!rectParam())
            return result(kMediaMissingParameter);
        *rectParam() = m.id == kMwGetSource ? sourceRect() : destRect();
        return result(kMediaOk);
    case kMwPutSource:
    case kMwPutDest:
        if (!rectParam())
            return result(kMediaMissingParameter);
        if (!sensibleRect(*rectParam()))
            return result(kMediaOutOfRange);
        (m.id == kMwPutSource ? source_ : dest_) = *rectParam();
        invalidate();
        return result(kMediaOk);
    case kMwSetOwner:
        owner_ = WindowHandle(m.wParam);
        return 0;
    default:
        return 0;
    }
}

Rect MediaWindow::sourceRect() {
    if (source_)
        return *source_;
    MediaDevice* d = device();
    if (!d || !d->info())
        return {};
    return {0, 0, d->info()->width, d->info()->height};
}

Rect MediaWindow::destRect() const {
    return dest_ ? *dest_ : clientRect();
}

bool MediaWindow::onEraseBackground(DeviceContext&) {
    return true; // onPaint covers the whole client area
}

void MediaWindow::onPaint(DeviceContext& dc, const Rect&) {
    dc.fillRect(clientRect(), Brush::solid(rgb(0, 0, 0)));
    MediaDevice* d = device();
    VideoFrame* frame = d ? d->currentFrame() : nullptr;
    if (!frame || frame->picture.isEmpty())
        return;
    // The frame is a surface already: drawn from where it was decoded.
    DeviceContext src(frame->picture);
    dc.stretchBlt(destRect(), src, sourceRect(), kSrcCopy);
    shownSerial_ = d->frameSerial();
}

} // namespace platform
