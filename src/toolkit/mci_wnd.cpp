#include "toolkit/mci_wnd.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/media/media_library.h"
#include "platform/ui/window_system.h"

using namespace platform;

namespace {

int64_t textParam(const char* text) {
    return reinterpret_cast<int64_t>(text);
}

} // namespace

bool CMciWnd::RegisterClass() {
    return mediaWindowRegisterClass(nullptr);
}

bool CMciWnd::Create(uint32_t style, Window& parent, const char* file) {
    // A plain existence test: a folder is not a file to play.
    if (file && *file) {
        auto path = resolvePath(file);
        if (!path || isDirectory(*path)) {
            logLine("media", std::string(file) + (path ? ": it is a folder" : ": no such file"));
            return false;
        }
    }
    MediaSystem* media = mediaSystem();
    if (!RegisterClass() || !media || exists())
        return false;
    attach(*media);
    if (!createMedia(parent, style, file ? std::string_view(file) : std::string_view()))
        return false;
    // Notifications come to this window itself, whose handlers pass them on.
    Send(kMwSetOwner, handle());
    return true;
}

int64_t CMciWnd::Send(uint32_t message, uint64_t wParam, int64_t lParam) {
    return mediaWindowSend(handle(), message, wParam, lParam);
}

int64_t CMciWnd::SendText(uint32_t message, uint64_t wParam, const char* text) {
    return Send(message, wParam, textParam(text));
}

int64_t CMciWnd::SendBuffer(uint32_t message, char* buffer, int length) {
    // A length of none leaves the buffer alone.
    uint64_t room = buffer && length > 0 ? uint64_t(length) : 0;
    return Send(message, room, reinterpret_cast<int64_t>(buffer));
}

int64_t CMciWnd::Save(const char* file) {
    return SendText(kMciSave, 0, file);
}
int64_t CMciWnd::SaveDialog() {
    return Send(kMciSave, 0, kAskForFile);
}
int64_t CMciWnd::New(const char* device) {
    return SendText(kMwNew, 0, device);
}
int64_t CMciWnd::Record() {
    return Send(kMciRecord);
}
int64_t CMciWnd::Open(const char* file, uint64_t flags) {
    return SendText(kMwOpen, flags, file);
}
int64_t CMciWnd::OpenDialog() {
    return Send(kMwOpen, 0, kAskForFile);
}
int64_t CMciWnd::Play() {
    return Send(kMciPlay);
}
int64_t CMciWnd::Stop() {
    return Send(kMciStop);
}
int64_t CMciWnd::Pause() {
    return Send(kMciPause);
}
int64_t CMciWnd::Resume() {
    return Send(kMciResume);
}
int64_t CMciWnd::Seek(int64_t position) {
    return Send(kMciSeek, 0, position);
}
int64_t CMciWnd::Home() {
    return Send(kMciSeek, 0, kSeekToStart);
}
int64_t CMciWnd::End() {
    return Send(kMciSeek, 0, kSeekToEnd);
}
int64_t CMciWnd::Eject() {
    return Send(kMwEject);
}
int64_t CMciWnd::PlayReverse() {
    return Send(kMwPlayReverse);
}
int64_t CMciWnd::PlayFrom(int64_t position) {
    return Send(kMwPlayFrom, 0, position);
}
int64_t CMciWnd::PlayTo(int64_t position) {
    return Send(kMwPlayTo, 0, position);
}

int64_t CMciWnd::PlayFromTo(int64_t from, int64_t to) {
    Seek(from);
    return PlayTo(to);
}

int64_t CMciWnd::GetSource(Rect& rect) {
    return Send(kMwGetSource, 0, reinterpret_cast<int64_t>(&rect));
}
int64_t CMciWnd::GetDest(Rect& rect) {
    return Send(kMwGetDest, 0, reinterpret_cast<int64_t>(&rect));
}

int64_t CMciWnd::PutSource(const Rect& rect) {
    Rect copy = rect;
    return Send(kMwPutSource, 0, reinterpret_cast<int64_t>(&copy));
}

int64_t CMciWnd::PutDest(const Rect& rect) {
    Rect copy = rect;
    return Send(kMwPutDest, 0, reinterpret_cast<int64_t>(&copy));
}

unsigned CMciWnd::GetDeviceID() {
    return unsigned(Send(kMwGetDeviceId));
}
int64_t CMciWnd::GetAlias() {
    return Send(kMwGetAlias);
}
int64_t CMciWnd::GetMode(char* buffer, int length) {
    return SendBuffer(kMwGetMode, buffer, length);
}
int64_t CMciWnd::GetPosition() {
    return Send(kMwGetPosition);
}
int64_t CMciWnd::GetPositionString(char* buffer, int length) {
    return SendBuffer(kMwGetPosition, buffer, length);
}
int64_t CMciWnd::GetStart() {
    return Send(kMwGetStart);
}
int64_t CMciWnd::GetLength() {
    return Send(kMwGetLength);
}
int64_t CMciWnd::GetEnd() {
    return Send(kMwGetEnd);
}
int64_t CMciWnd::Step(int64_t count) {
    return Send(kMciStep, 0, count);
}
int64_t CMciWnd::UseFrames() {
    return SetTimeFormat("frames");
}
int64_t CMciWnd::UseTime() {
    return SetTimeFormat("ms");
}
int64_t CMciWnd::SetTimeFormat(const char* format) {
    return SendText(kMwSetTimeFormat, 0, format);
}
int64_t CMciWnd::GetTimeFormat(char* buffer, int length) {
    return SendBuffer(kMwGetTimeFormat, buffer, length);
}
int64_t CMciWnd::ValidateMedia() {
    return Send(kMwValidateMedia);
}
int64_t CMciWnd::GetVolume() {
    return Send(kMwGetVolume);
}
int64_t CMciWnd::GetSpeed() {
    return Send(kMwGetSpeed);
}
int64_t CMciWnd::GetRepeat() {
    return Send(kMwGetRepeat);
}
int64_t CMciWnd::GetZoom() {
    return Send(kMwGetZoom);
}
int64_t CMciWnd::SetZoom(int64_t percent) {
    return Send(kMwSetZoom, 0, percent);
}
int64_t CMciWnd::SetVolume(int64_t volume) {
    return Send(kMwSetVolume, 0, volume);
}
int64_t CMciWnd::SetSpeed(int64_t speed) {
    return Send(kMwSetSpeed, 0, speed);
}
int64_t CMciWnd::SetRepeat(bool repeat) {
    return Send(kMwSetRepeat, 0, repeat ? 1 : 0);
}
int64_t CMciWnd::GetActiveTimer() {
    return Send(kMwGetActiveTimer);
}
int64_t CMciWnd::GetInactiveTimer() {
    return Send(kMwGetInactiveTimer);
}
int64_t CMciWnd::SetActiveTimer(int64_t ms) {
    return Send(kMwSetActiveTimer, uint64_t(ms));
}
int64_t CMciWnd::SetInactiveTimer(int64_t ms) {
    return Send(kMwSetInactiveTimer, uint64_t(ms));
}
int64_t CMciWnd::SetTimers(int64_t active, int64_t inactive) {
    return Send(kMwSetTimers, uint64_t(active), inactive);
}
int64_t CMciWnd::Realize(bool background) {
    return Send(kMwRealize, background ? 1 : 0);
}
int64_t CMciWnd::SendString(const char* command) {
    return SendText(kMwSendString, 0, command);
}
int64_t CMciWnd::ReturnString(char* buffer, int length) {
    return SendBuffer(kMwReturnString, buffer, length);
}
int64_t CMciWnd::GetError(char* buffer, int length) {
    return SendBuffer(kMwGetError, buffer, length);
}

const Palette* CMciWnd::GetPalette() {
    return reinterpret_cast<const Palette*>(Send(kMwGetPalette));
}

int64_t CMciWnd::SetPalette(const Palette* palette) {
    return Send(kMwSetPalette, reinterpret_cast<uint64_t>(palette));
}

int64_t CMciWnd::GetFileName(char* buffer, int length) {
    return SendBuffer(kMwGetFileName, buffer, length);
}
int64_t CMciWnd::GetDevice(char* buffer, int length) {
    return SendBuffer(kMwGetDevice, buffer, length);
}
int64_t CMciWnd::GetStyles() {
    return Send(kMwGetStyles);
}
int64_t CMciWnd::ChangeStyles(uint32_t mask, uint32_t styles) {
    return Send(kMwChangeStyles, mask, styles);
}

int64_t CMciWnd::handle(const Message& m) {
    switch (m.id) {
    case kMwNotifyError:
        OnNotifyError(m.lParam);
        return 0;
    case kMwNotifyMedia:
        OnNotifyMedia(mediaNotifyValue(m.lParam));
        return 0;
    case kMwNotifyMode:
        OnNotifyMode(m.lParam);
        return 0;
    case kMwNotifyPos:
        OnNotifyPos(m.lParam);
        return 0;
    case kMwNotifySize:
        OnNotifySize();
        return 0;
    default:
        return MediaWindow::handle(m);
    }
}

void CMciWnd::PassOn(uint32_t message, int64_t value) {
    if (exists() && parent())
        parent()->send(Message{message, handle(), value, this});
}

void CMciWnd::OnNotifyError(int64_t error) {
    PassOn(kMwNotifyError, error);
}
void CMciWnd::OnNotifyMode(int64_t mode) {
    PassOn(kMwNotifyMode, mode);
}
void CMciWnd::OnNotifyPos(int64_t position) {
    PassOn(kMwNotifyPos, position);
}
void CMciWnd::OnNotifySize() {
    PassOn(kMwNotifySize, 0);
}

void CMciWnd::OnNotifyMedia(const std::string& value) {
    PassOn(kMwNotifyMedia, reinterpret_cast<int64_t>(value.c_str()));
}

void CMciWnd::onDestroy() {
    // Close the device through the command interface before the window goes.
    if (unsigned id = GetDeviceID())
        mediaSendCommand(id, kMciClose, kMciWait);
    MediaWindow::onDestroy();
}
