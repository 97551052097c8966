#pragma once
// The backend of a real desktop, over SDL: one window showing the logical
// screen scaled by a whole factor with black bars, nearest-neighbour unless
// asked for linear filtering; full screen on the desktop's own mode or an
// ordinary window that frames the main window (its caption is the main
// window's, its place the main window's); pointer, keys and text input mapped
// to the program's events; the close button as the program's close; focus
// changes as activation; volumes from the mount table, as in headless mode.

#include "platform/backend/backend.h"
#include "platform/backend/backend_options.h"
#include "platform/backend/fd_waiter.h"
#include "platform/backend/mount_watcher.h"
#include "platform/backend/sdl/screen_fit.h"

#include <deque>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

class SdlBackend final : public Backend {
public:
    // Opens the window; nullptr with `error` set when there is no display.
    static std::unique_ptr<SdlBackend> open(const BackendOptions& options, std::string title,
                                            std::string& error);
    ~SdlBackend() override;

    // Learns volume arrivals and removals from the system's mount table.
    void watchMounts(std::unique_ptr<MountTable> table) { mounts_.watch(std::move(table)); }

    Clock& clock() override { return clock_; }
    Size desktopSize() const override { return logical_; }
    std::optional<InputEvent> waitEvent(std::optional<Clock::Duration> deadline) override;
    void sleepFor(int ms) override;
    void present(const Surface& screen, const Rect& dirty) override;
    void confinePointer(std::optional<Rect> r) override;
    void setCursor(CursorShape shape) override;
    std::unique_ptr<AudioOutput> openAudioOutput() override;
    bool setFullScreen(bool on) override;
    bool isFullScreen() const override { return fullScreen_; }
    void minimizeWindow() override;
    bool framesMainWindow() const override { return true; }
    void setWindowTitle(const std::string& title) override;
    Point placeWindow(Point origin) override;

    const ScreenFit& fit() const { return fit_; }
    // SDL's identifier of the window, which its events carry.
    uint32_t windowId() const;

private:
    SdlBackend(const BackendOptions& options);
    void translate(const SDL_Event& e);
    void refit();
    void redraw();
    void pollMounts();
    Point toLogical(int x, int y) const;
    // The usable part of the window's display, in window points.
    Rect usableBounds() const;
    // Where the window's client area goes for `origin` (placeWindow), kept on the display.
    Point windowedPosition(Point origin) const;

    Size logical_;
    int scale_ = 0;
    bool linear_ = false;
    bool fullScreen_ = false;
    int windowedFactor_ = 1; // the window's size, not full screen, in logical screens
    Point windowedAt_;       // its place then, as given to placeWindow
    SteadyClock clock_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    ScreenFit fit_;
    std::deque<InputEvent> events_;
    std::optional<Rect> confine_;
    FdWaiter waiter_;
    MountWatcher mounts_{waiter_};
    // The system's cursors, made when first shown; the arrow is SDL's default.
    SDL_Cursor* cursors_[4] = {};
    CursorShape cursor_ = CursorShape::Arrow;
};

} // namespace platform
