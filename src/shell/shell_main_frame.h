#pragma once
// The program's only top-level window: it holds the stack of screens as
// children of its client area, owns the shared palette master, runs full
// screen or as a window, remembers its window state in section "Main",
// centres and scrolls the screen on view, and passes removable-media reports
// to the application object.

#include "platform/ui/window.h"
#include "shell/frame_layout.h"
#include "shell/persistence.h"
#include "toolkit/palette_master.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PopupMenu;
class WindowSystem;
} // namespace platform
class CContextWindow;
class CShellWinApp;
using CContextParam = std::any;

class CShellMainFrame : public platform::Window, public CPersistence, public CPlacementWindow {
public:
    static constexpr int kCommandFullScreen = 32773; // F4
    static constexpr int kCommandAbout = 57664;
    // Ends the program: the frame closes as on any other close.
    static constexpr int kCommandAppExit = 57665;
    static constexpr uint32_t kExStyleClientEdge = 0x200;
    static constexpr const char* kLowResources =
        "The program has failed to create or allocate memory for a required resource.\n"
        "This may be due to low system resources.\n"
        "Try closing all open applications and restarting this program.";

    struct SystemMenuItem {
        int id = 0; // 0: a separator
        std::string text;
    };

    CShellMainFrame(platform::WindowSystem& ui, CShellWinApp& app);
    ~CShellMainFrame() override;

    // The frame that made itself the application's main window, or none.
    static CShellMainFrame* Instance();

    // Creates the window with the program's title, the style given and the
    // default placement, with the F4 accelerator.
    virtual bool CreateFrameWindow(int resourceId, uint32_t style);
    // Called once at creation with the frame's system menu.
    virtual void CustomizeSystemMenu(std::vector<SystemMenuItem>& menu) { (void)menu; }
    virtual bool OnDeviceArrival(const platform::DeviceReport& report);
    virtual bool OnDeviceQueryRemove(const platform::DeviceReport& report);
    virtual bool OnDeviceRemoveComplete(const platform::DeviceReport& report);

    // False only when the frame is minimised (nothing is done then).
    bool SetFullScreen(bool on);
    bool IsFullScreen() const { return fullScreen_; }
    bool IsMinimized() const { return minimized_; }
    bool IsMaximized() const { return maximized_; }
    // Shows the frame for the first time, maximised when the stored
    // placement asked for it.
    void ShowFrame();

    // The system menu: it opens with Alt+Space at the client area's top-left,
    // in a window as full screen (the desktop's own window menu cannot carry
    // the frame's items), and its choice comes back as a system command.
    // Returns the command chosen, or 0.
    int OpenSystemMenu();
    // Closes the system menu, when it is open, with nothing chosen.
    void CloseSystemMenu();
    // Whether an item of the system menu can be chosen in the frame's state.
    bool IsSystemMenuItemEnabled(int id) const;

    // The screen stack.
    // Fails, with nothing pushed, when the screen does not take `param`.
    bool CreateContext(std::string_view className, const CContextParam& param,
                       bool keepPreviousVisible);
    bool AddContext(std::unique_ptr<CContextWindow> screen, const CContextParam& param,
                    bool keepPreviousVisible);
    // Pops to the nearest screen below of the class (or derived from it), or
    // to the one directly below with no class; the result of its Reactivate,
    // or false when nothing was popped.
    bool GoBackTo(std::string_view className);
    CContextWindow* GetCurrentContext() const;
    // Bottom first.
    std::vector<CContextWindow*> Contexts() const;

    // Places the screen on view; the frame's layout.
    void RecalcLayout(bool notify = true);

    CPaletteMaster& PaletteMaster() { return paletteMaster_; }
    const std::vector<SystemMenuItem>& SystemMenu() const { return systemMenu_; }
    CShellWinApp& App() const { return app_; }
    platform::WindowSystem& Ui() const { return ui_; }

    // CPlacementWindow
    bool PlacementWindowExists() const override { return exists(); }
    CWindowPlacement GetWindowPlacement() const override;
    void ApplyWindowPlacement(const CWindowPlacement& placement, bool longForm) override;

    // The message every failed push shows.
    void ShowLowResources();

protected:
    bool onCreate() override;
    void onDestroy() override;
    void onSize(platform::Size) override;
    bool onEraseBackground(platform::DeviceContext& dc) override;
    bool onCommand(const platform::Command& c) override;
    // Keys that reach the frame itself (nothing in the screen has the
    // focus) go to the screen on view.
    bool onKeyDown(int key) override;
    bool onKeyUp(int key) override;
    bool onChar(char32_t c) override;
    bool onSysCommand(int command, int64_t param) override;
    void onHScroll(int code, int pos, platform::Window* bar) override;
    void onVScroll(int code, int pos, platform::Window* bar) override;
    bool onDeviceChange(uint32_t event, const platform::DeviceReport* report) override;
    int64_t onMessage(const platform::Message& m) override;

    // The frame's rectangle whose client area is `client` (screen coordinates).
    platform::Rect frameRectFor(const platform::Rect& client) const;

private:
    void scroll(int bar, int code, int pos);
    void minimize();
    void maximize();
    void restore();
    // In a window that the desktop frames, its size is the desktop's to change.
    bool framedByDesktop() const;
    void deleteContexts();
    // The screen on view, when the key did not come up from inside it.
    CContextWindow* keyScreen() const;
    // Frees the screens popped while a message was being handled.
    void freeClosedContexts();

    platform::WindowSystem& ui_;
    CShellWinApp& app_;
    std::vector<std::unique_ptr<CContextWindow>> contexts_;
    // Popped screens whose windows are gone, until their objects are freed.
    std::vector<std::unique_ptr<CContextWindow>> closed_;
    CPaletteMaster paletteMaster_;
    std::optional<platform::DeviceContext> mainDc_;
    std::vector<SystemMenuItem> systemMenu_;
    platform::PopupMenu* openMenu_ = nullptr; // the system menu while it is open
    bool fullScreen_ = false;
    bool placing_ = false;
    bool minimized_ = false;
    bool maximized_ = false;
    bool startMaximized_ = false;
    platform::Rect normal_; // the restored rectangle while maximised or minimised
};
