#include "platform/ui/window.h"

#include "platform/ui/weak_window.h"
#include "platform/ui/window_system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

namespace platform {

Window::Window() = default;

// The window of a derived object is destroyed before its destructor runs
// (by its parent or its OwnedWindow); here it would go without the derived
// part's onDestroy, after the derived members. A fault of the owner.
static void checkDestroyedBeforeObject([[maybe_unused]] const std::type_info* type) {
#ifndef NDEBUG
    if (type && *type != typeid(Window)) {
        int status = 0;
        char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        std::fprintf(stderr, "a %s window outlived its object's destructor\n",
                     name ? name : type->name());
        std::abort();
    }
#endif
}

Window::~Window() {
    if (exists() && !destroying_)
        checkDestroyedBeforeObject(type_);
    destroy();
    // Deleted while one of its own handlers was destroying it: the tree must
    // still forget it.
    if (system_) {
        for (Window* c : children_)
            c->parent_ = nullptr;
        unlink();
        system_->windowDestroyed({}, *this);
        system_ = nullptr;
    }
}

bool Window::create(Window& parent, const Rect& rect, uint32_t style, int id, std::string_view text,
                    uint32_t exStyle) {
    if (!parent.exists())
        return false;
    if (style & kStylePopup)
        return attach(*parent.system_, nullptr, rect, style, id, text, exStyle, parent.topLevel());
    return attach(*parent.system_, &parent, rect, style | kStyleChild, id, text, exStyle, nullptr);
}

bool Window::createTopLevel(WindowSystem& system, const Rect& rect, uint32_t style,
                            std::string_view text, uint32_t exStyle, Window* owner) {
    return attach(system, nullptr, rect, style & ~kStyleChild, 0, text, exStyle,
                  owner && owner->exists() ? owner->topLevel() : nullptr);
}

bool Window::attach(WindowSystem& system, Window* parent, const Rect& rect, uint32_t style, int id,
                    std::string_view text, uint32_t exStyle, Window* owner) {
    if (system_)
        return false;
    system_ = &system;
    destroyed_ = false;
    destroying_ = false;
    parent_ = parent;
    owner_ = owner;
    rect_ = rect;
    style_ = style;
    exStyle_ = exStyle;
    id_ = id;
    text_ = std::string(text);
    update_ = {};
    type_ = &typeid(*this);
    system.registerWindow({}, *this);
    if (parent_)
        insertInZOrder(parent_->children_);
    else
        system.addTopLevel({}, *this);
    WeakWindow<> self(this);
    if (!onCreate()) {
        if (self)
            destroy();
        return false;
    }
    if (!self)
        return false;
    if (isVisible())
        invalidate();
    return true;
}

std::vector<Window*>& Window::siblings() {
    return parent_ ? parent_->children_ : const_cast<std::vector<Window*>&>(system_->topLevels());
}

// Topmost windows stay above the rest; a window goes to the top of its band.
void Window::insertInZOrder(std::vector<Window*>& list) {
    std::erase(list, this);
    bool topmost = exStyle_ & kExStyleTopmost;
    auto pos = list.end();
    if (!topmost)
        pos = std::find_if(list.begin(), list.end(),
                           [](Window* w) { return (w->exStyle_ & kExStyleTopmost) != 0; });
    list.insert(pos, this);
}

void Window::unlink() {
    if (!system_)
        return;
    if (parent_)
        std::erase(parent_->children_, this);
    else
        system_->removeTopLevel({}, *this);
    parent_ = nullptr;
}

void Window::destroy() {
    if (!system_ || destroyed_ || destroying_)
        return;
    destroying_ = true;
    WindowSystem* sys = system_;
    WeakWindow<> self(this);
    if (isShown())
        sys->invalidateScreen({}, screenRect());
    // Children first; a child's handler may destroy siblings or delete objects,
    // so look again after each one.
    for (;;) {
        if (!self)
            return;
        auto it = std::find_if(children_.rbegin(), children_.rend(),
                               [](Window* c) { return !c->destroying_; });
        if (it == children_.rend())
            break;
        (*it)->destroy();
    }
    if (!self)
        return;
    onDestroy();
    if (!self)
        return;
    for (Window* c : children_)
        c->parent_ = nullptr;
    children_.clear();
    unlink();
    sys->windowDestroyed({}, *this);
    destroyed_ = true;
    destroying_ = false;
    system_ = nullptr;
    update_ = {};
}

Window* Window::topLevel() {
    Window* w = this;
    while (w->parent_)
        w = w->parent_;
    return w;
}

bool Window::isDescendantOf(const Window* w) const {
    for (const Window* p = this; p; p = p->parent_)
        if (p == w)
            return true;
    return false;
}

Window* Window::findChild(int id) const {
    for (Window* c : children_)
        if (c->id_ == id)
            return c;
    for (Window* c : children_)
        if (Window* d = c->findChild(id))
            return d;
    return nullptr;
}

void Window::setText(std::string_view text) {
    text_ = std::string(text);
    if (exists() && system_->mainWindow() == this)
        system_->backend().setWindowTitle(text_);
    if (exists())
        send({kMsgSetText});
}

void Window::modifyStyle(uint32_t remove, uint32_t add) {
    style_ = (style_ & ~remove) | add;
}

void Window::modifyExStyle(uint32_t remove, uint32_t add) {
    bool wasTopmost = exStyle_ & kExStyleTopmost;
    exStyle_ = (exStyle_ & ~remove) | add;
    if (exists() && wasTopmost != bool(exStyle_ & kExStyleTopmost))
        insertInZOrder(siblings());
}

bool Window::isShown() const {
    if (!exists())
        return false;
    for (const Window* w = this; w; w = w->parent_)
        if (!w->isVisible())
            return false;
    return true;
}

bool Window::show(bool visible) {
    bool was = isVisible();
    if (!exists() || was == visible)
        return was;
    if (visible) {
        style_ |= kStyleVisible;
        // Everything inside shows again, whatever its clipping styles.
        if (isShown())
            system_->invalidateTree({}, *this, screenRect());
    } else {
        bool shown = isShown();
        Rect area = screenRect();
        style_ &= ~kStyleVisible;
        // Input and focus do not stay with a window nobody sees.
        if (system_->capture() && system_->capture()->isDescendantOf(this))
            system_->releaseCapture();
        if (shown)
            system_->invalidateScreen({}, area);
    }
    return was;
}

bool Window::enable(bool on) {
    bool wasDisabled = !isEnabled();
    if (!exists() || wasDisabled != on)
        return wasDisabled;
    if (on)
        style_ &= ~kStyleDisabled;
    else
        style_ |= kStyleDisabled;
    if (!on && system_->capture() && system_->capture()->isDescendantOf(this))
        system_->releaseCapture();
    send({kMsgEnable, on ? 1u : 0u});
    return wasDisabled;
}

Rect Window::clientRect() const {
    Rect r{0, 0, rect_.width(), rect_.height()};
    if (!system_)
        return r;
    const ScreenMetrics& m = system_->metrics();
    if ((style_ & kStyleCaption) == kStyleCaption)
        r = {0, 0, r.right - 2 * m.dialogFrameWidth,
             r.bottom - 2 * m.dialogFrameHeight - m.captionHeight};
    else if (style_ & kStyleBorder)
        r = {0, 0, r.right - 2 * m.borderWidth, r.bottom - 2 * m.borderHeight};
    if (style_ & kStyleVScroll)
        r.right -= m.vScrollWidth;
    if (style_ & kStyleHScroll)
        r.bottom -= m.hScrollHeight;
    return {0, 0, std::max(r.right, 0), std::max(r.bottom, 0)};
}

// Where the client area starts inside the window rectangle.
static Point clientOffset(const Window& w, const ScreenMetrics& m) {
    if ((w.style() & kStyleCaption) == kStyleCaption)
        return {m.dialogFrameWidth, m.dialogFrameHeight + m.captionHeight};
    if (w.style() & kStyleBorder)
        return {m.borderWidth, m.borderHeight};
    return {0, 0};
}

Point Window::clientToScreen(Point p) const {
    for (const Window* w = this; w; w = w->parent_)
        p = p + w->rect_.topLeft() + clientOffset(*w, system_->metrics());
    return p;
}

Point Window::screenToClient(Point p) const {
    Point origin = clientToScreen({0, 0});
    return p - origin;
}

Rect Window::outerRectFor(const Rect& client) const {
    ScreenMetrics m = system_ ? system_->metrics() : ScreenMetrics{};
    Point at = clientOffset(*this, m);
    Size frame{0, 0};
    if ((style_ & kStyleCaption) == kStyleCaption)
        frame = {2 * m.dialogFrameWidth, 2 * m.dialogFrameHeight + m.captionHeight};
    else if (style_ & kStyleBorder)
        frame = {2 * m.borderWidth, 2 * m.borderHeight};
    return Rect::fromSize({client.left - at.x, client.top - at.y},
                          {client.width() + frame.cx, client.height() + frame.cy});
}

Rect Window::screenRect() const {
    Point origin = parent_ ? parent_->clientToScreen({0, 0}) : Point{};
    return rect_.offset(origin);
}

Rect Window::clientScreenRect() const {
    return clientRect().offset(clientToScreen({0, 0}));
}

void Window::move(const Rect& asked, bool repaint) {
    if (!exists()) {
        rect_ = asked;
        return;
    }
    Rect rect = asked;
    if (framedRect_) {
        // The backend's window goes where asked; the client area stays on the screen.
        framedRect_ = system_->placeFramedWindow(*this, asked);
        rect = outerRectFor(Rect::fromSize({0, 0}, system_->metrics().desktop));
    }
    Rect old = rect_;
    bool shown = isShown();
    if (shown && repaint)
        system_->invalidateScreen({}, screenRect());
    rect_ = rect;
    WeakWindow<> self(this);
    if (old.topLeft() != rect.topLeft())
        send({kMsgMove, makeParam(uint16_t(rect.left), uint16_t(rect.top))});
    if (self && old.size() != rect.size()) {
        Rect c = clientRect();
        send({kMsgSize, makeParam(uint16_t(c.width()), uint16_t(c.height()))});
    }
    if (self && shown && repaint)
        system_->invalidateScreen({}, screenRect());
}

void Window::bringToTop() {
    if (!exists())
        return;
    insertInZOrder(siblings());
    if (isShown())
        system_->invalidateTree({}, *this, screenRect());
}

static uint32_t scrollStyle(int bar) {
    return bar == kScrollBarVertical ? kStyleVScroll : kStyleHScroll;
}

void Window::setScrollInfo(int bar, ScrollInfo info, bool redraw) {
    if (bar != kScrollBarHorizontal && bar != kScrollBarVertical)
        return;
    scroll_[bar] = normalizedScrollInfo(info);
    if (redraw && hasScrollBar(bar) && isShown()) {
        frameNeeded_ = true;
        system_->markPaintPending({});
    }
}

ScrollInfo Window::scrollInfo(int bar) const {
    return bar == kScrollBarVertical ? scroll_[1] : scroll_[0];
}

bool Window::hasScrollBar(int bar) const {
    return (style_ & scrollStyle(bar)) != 0;
}

void Window::showScrollBar(int bar, bool show) {
    if (hasScrollBar(bar) == show)
        return;
    modifyStyle(show ? 0 : scrollStyle(bar), show ? scrollStyle(bar) : 0);
    if (!exists())
        return;
    Rect c = clientRect();
    WeakWindow<> self(this);
    send({kMsgSize, makeParam(uint16_t(c.width()), uint16_t(c.height()))});
    if (self && isShown())
        system_->invalidateTree({}, *this, screenRect());
}

void Window::enableScrollBar(int bar, bool on) {
    if (bar != kScrollBarHorizontal && bar != kScrollBarVertical)
        return;
    scrollDisabled_[bar] = !on;
    if (exists() && hasScrollBar(bar) && isShown()) {
        frameNeeded_ = true;
        system_->markPaintPending({});
    }
}

bool Window::isScrollBarEnabled(int bar) const {
    return (bar == kScrollBarHorizontal || bar == kScrollBarVertical) && !scrollDisabled_[bar];
}

void Window::scrollWindow(int dx, int dy) {
    if (!exists() || (dx == 0 && dy == 0))
        return;
    std::vector<WindowHandle> kids;
    for (Window* c : children_)
        kids.push_back(c->handle_);
    for (WindowHandle h : kids)
        if (Window* c = system_->find(h); c && c->parent_ == this)
            c->move(c->rect_.offset(dx, dy), false);
    if (isShown())
        system_->invalidateTree({}, *this, clientScreenRect());
}

bool Window::onEraseBackground(DeviceContext& dc) {
    if (!background_)
        return false;
    dc.fillRect(clientRect(), Brush::solid(*background_));
    return true;
}

void Window::setFont(FontPtr font, bool redraw) {
    font_ = font;
    if (exists())
        onSetFont(std::move(font), redraw);
}

bool Window::setTimer(uint32_t id, int periodMs) {
    return exists() && system_->setTimer(this, id, periodMs);
}
bool Window::killTimer(uint32_t id) {
    return exists() && system_->killTimer(this, id);
}

void Window::setCapture() {
    if (exists())
        system_->setCapture(this);
}
void Window::releaseCapture() {
    if (exists() && system_->capture() == this)
        system_->releaseCapture();
}
bool Window::hasCapture() const {
    return exists() && system_->capture() == this;
}
void Window::setFocus() {
    if (exists())
        system_->setFocus(this);
}
bool Window::hasFocus() const {
    return exists() && system_->focus() == this;
}

int64_t Window::send(const Message& m) {
    return exists() ? system_->send(this, m) : 0;
}
bool Window::post(const Message& m) {
    return exists() && system_->post(this, m);
}
bool Window::postCommand(int id, int64_t value, int code) {
    return post({kMsgCommand, makeParam(uint16_t(id), uint16_t(code)), value});
}

static Point pointOf(int64_t lParam) {
    return {int16_t(lowWord(uint64_t(lParam))), int16_t(highWord(uint64_t(lParam)))};
}

bool Window::onSysCommand(int command, int64_t) {
    if ((command & 0xFFF0) != kSysClose)
        return false;
    onClose();
    return true;
}

int64_t Window::handle(const Message& m) {
    switch (m.id) {
    case kMsgDestroy:
        onDestroy();
        return 0;
    case kMsgMove:
        onMove({int16_t(lowWord(m.wParam)), int16_t(highWord(m.wParam))});
        return 0;
    case kMsgSize:
        onSize({lowWord(m.wParam), highWord(m.wParam)});
        return 0;
    case kMsgSetFocus:
        onSetFocus(m.source);
        return 0;
    case kMsgKillFocus:
        onKillFocus(m.source);
        return 0;
    case kMsgEnable:
        onEnable(m.wParam != 0);
        return 0;
    case kMsgSetText:
        onSetText(text_);
        return 1;
    case kMsgClose:
        onClose();
        return 0;
    case kMsgKeyDown:
        return onKeyDown(int(m.wParam)) ? 1 : 0;
    case kMsgKeyUp:
        return onKeyUp(int(m.wParam)) ? 1 : 0;
    case kMsgChar:
        return onChar(char32_t(m.wParam)) ? 1 : 0;
    case kMsgCommand:
        return onCommand({lowWord(m.wParam), highWord(m.wParam), m.source, m.lParam}) ? 1 : 0;
    case kMsgSysCommand:
        return onSysCommand(int(m.wParam & 0xFFFF), m.lParam) ? 1 : 0;
    case kMsgTimer:
        onTimer(uint32_t(m.wParam));
        return 0;
    case kMsgHScroll:
        onHScroll(lowWord(m.wParam), int16_t(highWord(m.wParam)), m.source);
        return 0;
    case kMsgVScroll:
        onVScroll(lowWord(m.wParam), int16_t(highWord(m.wParam)), m.source);
        return 0;
    case kMsgMouseMove:
        onMouseMove(pointOf(m.lParam), uint32_t(m.wParam));
        return 0;
    case kMsgLeftDown:
        onLeftDown(pointOf(m.lParam), uint32_t(m.wParam));
        return 0;
    case kMsgLeftUp:
        onLeftUp(pointOf(m.lParam), uint32_t(m.wParam));
        return 0;
    case kMsgLeftDoubleClick:
        onLeftDoubleClick(pointOf(m.lParam), uint32_t(m.wParam));
        return 0;
    case kMsgMouseWheel:
        onMouseWheel(pointOf(m.lParam), int16_t(highWord(m.wParam)), lowWord(m.wParam));
        return 0;
    case kMsgCaptureChanged:
        onCaptureLost(m.source);
        return 0;
    case kMsgDeviceChange:
        return onDeviceChange(uint32_t(m.wParam), reinterpret_cast<const DeviceReport*>(m.lParam))
                   ? 1
                   : 0;
    default:
        return onMessage(m);
    }
}

} // namespace platform
