#pragma once
// The title's media window: the platform's media window made through the
// media library, with the operations the screens use (each one message to the
// window), the five notifications as handlers that pass them on to the parent,
// and the device closed when the window goes. A position bar binds to it
// through GetStart, GetEnd, GetPosition, Play, Stop and Seek.

#include "platform/base/geometry.h"
#include "platform/gfx/palette.h"
#include "platform/media/media_window.h"

#include <cstdint>
#include <string>
#include <string_view>

class CMciWnd : public platform::MediaWindow {
public:
    // The styles the screens create with: child, visible, notify mode, no
    // menu, no play bar; the same without automatic sizing; and hidden.
    static constexpr uint32_t kIntroStyle = 0x5000010A;
    static constexpr uint32_t kPaneStyle = 0x5000010B;
    static constexpr uint32_t kHiddenStyle = 0x4000010A;

    CMciWnd() = default;

    // Registers the media window class once; false when the media library
    // does not run.
    static bool RegisterClass();
    // A media window, child of `parent`, opened on `file` when one is given.
    // False without a window when the file does not exist (found without
    // regard to case) or the library cannot make one.
    bool Create(uint32_t style, platform::Window& parent, const char* file = nullptr);

    // Each sends one message to the window and returns its result.
    int64_t Save(const char* file);
    int64_t SaveDialog();
    int64_t New(const char* device);
    int64_t Record();
    int64_t Open(const char* file, uint64_t flags = 0);
    int64_t OpenDialog();
    int64_t Play();
    int64_t Stop();
    int64_t Pause();
    int64_t Resume();
    int64_t Seek(int64_t position);
    int64_t Home();
    int64_t End();
    int64_t Eject();
    int64_t PlayReverse();
    int64_t PlayFrom(int64_t position);
    int64_t PlayTo(int64_t position);
    // A seek to `from`, then play to `to`; the result is the second message's.
    int64_t PlayFromTo(int64_t from, int64_t to);
    int64_t GetSource(platform::Rect& rect);
    int64_t PutSource(const platform::Rect& rect);
    int64_t GetDest(platform::Rect& rect);
    int64_t PutDest(const platform::Rect& rect);
    unsigned GetDeviceID();
    int64_t GetAlias();
    int64_t GetMode(char* buffer, int length);
    int64_t GetPosition();
    int64_t GetPositionString(char* buffer, int length);
    int64_t GetStart();
    int64_t GetLength();
    int64_t GetEnd();
    int64_t Step(int64_t count);
    int64_t UseFrames();
    int64_t UseTime();
    int64_t SetTimeFormat(const char* format);
    int64_t GetTimeFormat(char* buffer, int length);
    int64_t ValidateMedia();
    int64_t GetVolume();
    int64_t GetSpeed();
    int64_t GetRepeat();
    int64_t GetZoom();
    int64_t SetZoom(int64_t percent);
    int64_t SetVolume(int64_t volume);
    int64_t SetSpeed(int64_t speed);
    int64_t SetRepeat(bool repeat);
    int64_t GetActiveTimer();
    int64_t GetInactiveTimer();
    int64_t SetActiveTimer(int64_t ms);
    int64_t SetInactiveTimer(int64_t ms);
    int64_t SetTimers(int64_t active, int64_t inactive);
    int64_t Realize(bool background);
    int64_t SendString(const char* command);
    int64_t ReturnString(char* buffer, int length);
    int64_t GetError(char* buffer, int length);
    const platform::Palette* GetPalette();
    int64_t SetPalette(const platform::Palette* palette);
    int64_t GetFileName(char* buffer, int length);
    int64_t GetDevice(char* buffer, int length);
    int64_t GetStyles();
    int64_t ChangeStyles(uint32_t mask, uint32_t styles);

    using platform::MediaWindow::handle;
    int64_t handle(const platform::Message& m) override;

protected:
    // The window's notifications; each default sends the same message to the
    // parent with this window's handle and the argument.
    virtual void OnNotifyError(int64_t error);
    // `value` is the file now open (empty when the device closed).
    virtual void OnNotifyMedia(const std::string& value);
    virtual void OnNotifyMode(int64_t mode);
    virtual void OnNotifyPos(int64_t position);
    virtual void OnNotifySize();

    void onDestroy() override;

private:
    int64_t Send(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0);
    int64_t SendText(uint32_t message, uint64_t wParam, const char* text);
    int64_t SendBuffer(uint32_t message, char* buffer, int length);
    void PassOn(uint32_t message, int64_t value);
};
