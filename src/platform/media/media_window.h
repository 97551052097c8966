#pragma once
// The media window: a child window that plays one AVI or WAV file on a device
// of the shared device table, answers the media-window messages and the media
// commands sent as messages (media_window_messages.h), draws the picture on
// view into its destination rectangle (its client area unless one was put),
// and tells its owner (its parent until told otherwise) of changes of mode,
// position, size, media and of errors, as far as its styles ask. Opening a
// video sizes the window to the picture unless kMwNoAutoSizeWindow is set.
// Destroying the window closes its device.

#include "platform/gfx/palette.h"
#include "platform/gfx/surface.h"
#include "platform/media/media_system.h"
#include "platform/media/media_window_messages.h"
#include "platform/ui/window.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class MediaWindow : public Window {
public:
    // `system` must outlive the window or be taken away with detach().
    explicit MediaWindow(MediaSystem& system);
    // Not yet bound to a system: attach() binds it before createMedia, for
    // windows made before the media library runs.
    MediaWindow();
    ~MediaWindow() override;

    // Creates the window as a child of `parent` with `style` (window style
    // bits and the media style bits in the low word) and opens `file` when
    // one is given. The window is made even when the file cannot be played,
    // as the error is the file's, not the window's.
    bool createMedia(Window& parent, uint32_t style, std::string_view file = {});

    // The device number (0 when nothing is open) and its alias, a number
    // above 65535 so that it never meets the aliases of command strings.
    unsigned deviceId();
    unsigned alias() const { return alias_; }
    MediaDevice* device();
    WindowHandle ownerHandle() const { return owner_; }
    // The colours of the video (kMwGetPalette answers the same, as a pointer),
    // shared so that a device context can select them.
    const PalettePtr& palette() const { return palette_; }

    // Closes the device and forgets the system (it is going away).
    void detach();
    // Binds the window to `system`, closing what another one had open.
    void attach(MediaSystem& system);
    // Every media window alive (the library detaches them when it stops).
    static void detachAll(const MediaSystem& system);

    using Window::handle;
    int64_t handle(const Message& m) override;

protected:
    bool onCreate() override;
    void onDestroy() override;
    void onSize(Size size) override;
    void onTimer(uint32_t id) override;
    bool onEraseBackground(DeviceContext& dc) override;
    void onPaint(DeviceContext& dc, const Rect& area) override;

private:
    int64_t command(const Message& m);
    unsigned openFile(uint64_t flags, int64_t fileParam);
    void closeDevice();
    unsigned sendString(const char* command);
    // Returns `error`, telling the owner of a failure when the style asks.
    unsigned result(unsigned error);
    void notifyOwner(uint32_t message, int64_t value);
    // Repaints a new picture and tells the owner of a new mode and, with
    // `position` (its timer, commands), of a new position.
    void checkChanges(bool position = true);
    void autoSize();
    void restartPosTimer();
    int64_t modeNumber();
    Rect sourceRect();
    Rect destRect() const;
    uint32_t mediaStyles() const { return style() & kMwStyleMask; }

    MediaSystem* system_;
    unsigned deviceId_ = 0;
    unsigned alias_ = 0;
    WindowHandle owner_ = 0;
    std::optional<Rect> source_, dest_;
    int zoom_ = 100;
    int activeMs_ = 500, inactiveMs_ = 2000, posTimerMs_ = 0;
    unsigned lastError_ = 0;
    std::string answer_;
    PalettePtr palette_;
    int64_t lastMode_ = kModeNotReady;
    std::optional<int64_t> lastPos_;
    uint64_t shownSerial_ = 0;
    bool changePosted_ = false;
};

} // namespace platform
