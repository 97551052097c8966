#pragma once
// A window: a rectangle in its parent's client area (the screen for top-level
// windows), with an identifier, a text, styles, a place in its siblings'
// z-order and typed handlers for the standard messages. The object is owned by
// whoever made it (often as a member); the tree only links objects. The
// window is destroyed before the object goes, while every part of it still
// exists, and by one of two hands only: a window destroyed takes its
// children with it, so members and pointers whose windows are children need
// nothing; an object whose window is not taken so (top-level windows, or a
// child its owner lets go while the parent stays) is held as an OwnedWindow,
// which destroys its window first. No class destroys its own window in its
// destructor. (The base destructor still destroys a window left alive, but by
// then the derived part and its onDestroy are gone: debug builds stop there.)
//
// Handlers may destroy their own window or its parent; an object closed from
// inside its own handler is freed once the message is done
// (WindowSystem::deferDelete). The window system never touches a window after
// one of its handlers returns without first checking that it still exists
// (WeakWindow).

#include "platform/backend/backend.h"
#include "platform/base/geometry.h"
#include "platform/gfx/color.h"
#include "platform/gfx/device_context.h"
#include "platform/ui/messages.h"
#include "platform/ui/scroll_bar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class WindowSystem;

// Style bits, with their traditional values because the title passes raw
// style numbers (the low 16 bits belong to the window's class).
enum WindowStyle : uint32_t {
    kStylePopup = 0x80000000,
    kStyleChild = 0x40000000,
    kStyleVisible = 0x10000000,
    kStyleDisabled = 0x08000000,
    kStyleClipSiblings = 0x04000000,
    kStyleClipChildren = 0x02000000,
    kStyleCaption = 0x00C00000, // includes the border
    kStyleBorder = 0x00800000,
    kStyleVScroll = 0x00200000,
    kStyleHScroll = 0x00100000,
};
enum WindowExStyle : uint32_t {
    kExStyleTopmost = 0x00000008,
};

using WindowHandle = uint64_t;

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A child of `parent` (or of `parent`'s screen when it is a popup style).
    // Fails when the window exists already, the parent does not, or onCreate
    // answers false (the window is then destroyed again).
    bool create(Window& parent, const Rect& rect, uint32_t style, int id = 0,
                std::string_view text = {}, uint32_t exStyle = 0);
    // A top-level window, in screen coordinates; an owner is disabled by
    // modal loops and keeps the window above it.
    bool createTopLevel(WindowSystem& system, const Rect& rect, uint32_t style,
                        std::string_view text = {}, uint32_t exStyle = 0, Window* owner = nullptr);
    // Children first, each told with onDestroy, then this window.
    void destroy();

    bool exists() const { return system_ != nullptr && !destroyed_; }
    WindowHandle handle() const { return handle_; }
    WindowSystem* system() const { return system_; }
    Window* parent() const { return parent_; }
    Window* owner() const { return owner_; }
    Window* topLevel();
    bool isTopLevel() const { return exists() && parent_ == nullptr; }
    bool isDescendantOf(const Window* w) const;
    // Bottom to top in z-order.
    const std::vector<Window*>& children() const { return children_; }
    // A child with this identifier (direct children first, then deeper).
    Window* findChild(int id) const;

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    uint32_t style() const { return style_; }
    uint32_t exStyle() const { return exStyle_; }
    void modifyStyle(uint32_t remove, uint32_t add);
    void modifyExStyle(uint32_t remove, uint32_t add);
    // A second press soon after a first is a double click only for windows
    // that ask for it (a class property, off by default).
    bool wantsDoubleClicks() const { return doubleClicks_; }
    void setWantsDoubleClicks(bool on) { doubleClicks_ = on; }

    // Visibility of this window alone, and whether it shows on screen.
    bool isVisible() const { return (style_ & kStyleVisible) != 0; }
    bool isShown() const;
    // Returns whether the window was visible before.
    bool show(bool visible = true);
    bool hide() { return show(false); }
    bool isEnabled() const { return (style_ & kStyleDisabled) == 0; }
    // Returns whether the window was disabled before; tells it with onEnable.
    bool enable(bool on = true);

    // Geometry. The window rectangle is in the parent's client coordinates;
    // the client rectangle starts at 0, 0. A main window framed by the
    // backend's own window answers where that window is on the desktop, while
    // its client area covers the screen.
    Rect rect() const { return framedRect_ ? *framedRect_ : rect_; }
    // The window rectangle whose client area (without scroll bars) is `client`.
    Rect outerRectFor(const Rect& client) const;
    Rect clientRect() const;
    Rect screenRect() const;
    Rect clientScreenRect() const;
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;
    // Moves and sizes; with `repaint` the old and new places are redrawn.
    void move(const Rect& rect, bool repaint = true);
    // Above its siblings (topmost windows stay above the others).
    void bringToTop();

    // Painting: the update area grows by `r` (client coordinates; none is
    // the whole client area). With `erase` the background is erased first.
    void invalidate(std::optional<Rect> r = std::nullopt, bool erase = true);
    void validate();
    // Paints this window and its children now, if anything is pending.
    void update();
    Rect updateRect() const { return update_; }
    // A context over the window's visible client area, outside painting.
    std::optional<DeviceContext> deviceContext();
    void setBackground(std::optional<ColorRef> c) { background_ = c; }

    // Scroll bars (kScrollBarHorizontal or kScrollBarVertical). A shown bar
    // takes its width from the client area; a disabled one still shows.
    void setScrollInfo(int bar, ScrollInfo info, bool redraw = true);
    ScrollInfo scrollInfo(int bar) const;
    void showScrollBar(int bar, bool show);
    bool hasScrollBar(int bar) const;
    void enableScrollBar(int bar, bool on);
    bool isScrollBarEnabled(int bar) const;
    // Moves the children by dx, dy and repaints the client area, as scrolling
    // the contents does.
    void scrollWindow(int dx, int dy);

    bool setTimer(uint32_t id, int periodMs);
    bool killTimer(uint32_t id);

    void setCapture();
    void releaseCapture();
    bool hasCapture() const;
    // The pointer's shape over a point of the client area, asked after each
    // pointer event the window has had.
    virtual CursorShape cursorAt(Point client) {
        (void)client;
        return CursorShape::Arrow;
    }
    void setFocus();
    bool hasFocus() const;

    // What a voice says of the window (its text unless a control knows
    // better), and whether it is marked (a toggle that is on).
    virtual std::string accessibleLabel() const { return text(); }
    virtual bool accessibleMarked() const { return false; }

    // Keyboard navigation: a navigable window takes part in Tab and the
    // arrows (controls turn it on). Siblings sharing a non-zero group keep
    // the arrows among themselves (a row of choices).
    void setNavigable(bool on) { navigable_ = on; }
    bool isNavigable() const { return navigable_; }
    void setNavigationGroup(int group) { navigationGroup_ = group; }
    int navigationGroup() const { return navigationGroup_; }
    // Enter or Space on the focused control, when its own key handler left
    // them: the pressed look, then what a click does. False when the window
    // does nothing with a press.
    virtual bool pressFromKeyboard() { return false; }

    // Messages to this window, now or through the queue.
    int64_t send(const Message& m);
    bool post(const Message& m);
    // A command to this window through the queue, with a value.
    bool postCommand(int id, int64_t value, int code = 0);

    // Runs the handler of a message; the generic path's entry point.
    virtual int64_t handle(const Message& m);

protected:
    friend class WindowSystem;
    friend class EventLoop;
    friend class Compositor;
    friend class InputRouter;

    // Typed handlers; the defaults do nothing unless said.
    virtual bool onCreate() { return true; }
    virtual void onDestroy() {}
    virtual void onSize(Size) {}
    virtual void onMove(Point) {}
    // `dc` is clipped to the update area, given in `area` (client coordinates).
    virtual void onPaint(DeviceContext&, const Rect& area) { (void)area; }
    // True when the background was erased; the default fills it with the
    // background colour when one is set.
    virtual bool onEraseBackground(DeviceContext& dc);
    virtual void onMouseMove(Point, uint32_t keys) { (void)keys; }
    virtual void onLeftDown(Point, uint32_t keys) { (void)keys; }
    virtual void onLeftUp(Point, uint32_t keys) { (void)keys; }
    virtual void onLeftDoubleClick(Point, uint32_t keys) { (void)keys; }
    virtual void onMouseWheel(Point, int delta, uint32_t keys) { (void)delta, (void)keys; }
    virtual bool onKeyDown(int key) {
        (void)key;
        return false;
    }
    virtual bool onKeyUp(int key) {
        (void)key;
        return false;
    }
    virtual bool onChar(char32_t) { return false; }
    virtual void onTimer(uint32_t) {}
    virtual bool onCommand(const Command&) { return false; }
    // A system-menu command (kSysClose ...); `param` is kMsgSysCommand's
    // lParam. The default closes the window on kSysClose and ignores the
    // rest; true when taken.
    virtual bool onSysCommand(int command, int64_t param);
    virtual void onHScroll(int code, int pos, Window* bar) { (void)code, (void)pos, (void)bar; }
    virtual void onVScroll(int code, int pos, Window* bar) { (void)code, (void)pos, (void)bar; }
    // The mouse capture went to `next` (none when it was released).
    virtual void onCaptureLost(Window* next) { (void)next; }
    virtual void onEnable(bool) {}
    virtual void onSetFocus(Window* previous) { (void)previous; }
    virtual void onKillFocus(Window* next) { (void)next; }
    virtual void onSetFont(FontPtr font, bool redraw) { font_ = std::move(font), (void)redraw; }
    virtual void onSetText(const std::string&) {}
    // The default destroys the window.
    virtual void onClose() { destroy(); }
    // Device-change events; true allows (for a query) or acknowledges.
    virtual bool onDeviceChange(uint32_t event, const DeviceReport* report) {
        (void)event, (void)report;
        return true;
    }
    // Enter and Escape while this window runs modally, before the focused
    // window sees them; true when taken.
    virtual bool onDialogKey(int key) {
        (void)key;
        return false;
    }
    // Messages without a typed handler (the protocols between windows).
    virtual int64_t onMessage(const Message&) { return 0; }

public:
    // The font set with the set-font message (none: the system font).
    const FontPtr& font() const { return font_; }
    void setFont(FontPtr font, bool redraw = true);

private:
    bool attach(WindowSystem& system, Window* parent, const Rect& rect, uint32_t style, int id,
                std::string_view text, uint32_t exStyle, Window* owner);
    void insertInZOrder(std::vector<Window*>& list);
    void unlink();
    std::vector<Window*>& siblings();

    WindowSystem* system_ = nullptr;
    WindowHandle handle_ = 0;
    Window* parent_ = nullptr;
    Window* owner_ = nullptr;
    std::vector<Window*> children_;
    int id_ = 0;
    std::string text_;
    uint32_t style_ = 0;
    uint32_t exStyle_ = 0;
    bool doubleClicks_ = false;
    bool navigable_ = false;
    int navigationGroup_ = 0;
    bool destroyed_ = false;
    bool destroying_ = false;
    Rect rect_;
    Rect update_;
    bool eraseNeeded_ = false;
    bool frameNeeded_ = false;
    std::optional<ColorRef> background_;
    FontPtr font_;
    ScrollInfo scroll_[2];
    bool scrollDisabled_[2] = {false, false};
    // Set while the backend frames this window (WindowSystem::syncFramedMainWindow).
    std::optional<Rect> framedRect_;
    // The object's own class, taken when its window is made (to name it
    // when its window outlives its destructor).
    const std::type_info* type_ = nullptr;
};

} // namespace platform
