#include "platform/backend/sdl/sdl_backend.h"

#include "platform/backend/keys.h"
#include "platform/backend/sdl/bare_x_server.h"
#include "platform/backend/sdl/sdl_audio_output.h"
#include "platform/base/text.h"
#include "platform/gfx/surface.h"

#include <SDL.h>
#include <algorithm>

namespace platform {

namespace {

// The longest sleep while mounts are watched: SDL cannot wait on our descriptor.
constexpr int kMountPollMs = 1000;

std::optional<int> virtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return int('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return int('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return int(kKeyF1 + (k - SDLK_F1));
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return kKeyEnter;
    case SDLK_ESCAPE:
        return kKeyEscape;
    case SDLK_BACKSPACE:
        return kKeyBackspace;
    case SDLK_TAB:
        return kKeyTab;
    case SDLK_SPACE:
        return kKeySpace;
    case SDLK_PAGEUP:
        return kKeyPageUp;
    case SDLK_PAGEDOWN:
        return kKeyPageDown;
    case SDLK_END:
        return kKeyEnd;
    case SDLK_HOME:
        return kKeyHome;
    case SDLK_LEFT:
        return kKeyLeft;
    case SDLK_UP:
        return kKeyUp;
    case SDLK_RIGHT:
        return kKeyRight;
    case SDLK_DOWN:
        return kKeyDown;
    case SDLK_DELETE:
        return kKeyDelete;
    case SDLK_INSERT:
        return 0x2D;
    case SDLK_APPLICATION:
    case SDLK_MENU:
        return kKeyMenu;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return kKeyControl;
    case SDLK_LALT:
    case SDLK_RALT:
        return 0x12;
    default:
        return std::nullopt;
    }
}

uint32_t modifiers(uint16_t mod) {
    uint32_t m = 0;
    if (mod & KMOD_SHIFT)
        m |= kModifierShift;
    if (mod & KMOD_CTRL)
        m |= kModifierControl;
    if (mod & KMOD_ALT)
        m |= kModifierAlt;
    return m;
}

} // namespace

SdlBackend::SdlBackend(const BackendOptions& options)
    : logical_(options.desktop), scale_(options.scale), linear_(options.linearFilter) {}

std::unique_ptr<SdlBackend> SdlBackend::open(const BackendOptions& options, std::string title,
                                             std::string& error) {
    // The program decides what losing the focus means, not SDL.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend(options));
    SDL_Rect usable{0, 0, b->logical_.cx, b->logical_.cy};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = {0, 0, b->logical_.cx, b->logical_.cy};
    int factor = windowFactor({usable.w, usable.h}, b->logical_, b->scale_);
    b->windowedFactor_ = factor;
    b->windowedAt_ = {(usable.w - b->logical_.cx * factor) / 2 / factor,
                      (usable.h - b->logical_.cy * factor) / 2 / factor};
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  b->logical_.cx * factor, b->logical_.cy * factor,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (b->window_)
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, 0);
    if (b->renderer_)
        b->texture_ =
            SDL_CreateTexture(b->renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              b->logical_.cx, b->logical_.cy);
    if (!b->texture_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureScaleMode(b->texture_, b->linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetWindowMinimumSize(b->window_, std::min(b->logical_.cx, 320),
                             std::min(b->logical_.cy, 240));
    SDL_StartTextInput();
    b->refit();
    b->redraw();
    return b;
}

SdlBackend::~SdlBackend() {
    for (SDL_Cursor*& c : cursors_)
        if (c)
            SDL_FreeCursor(c);
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::pollMounts() {
    if (!mounts_.watching())
        return;
    if (auto e = mounts_.check(waiter_.wait(std::chrono::milliseconds(0))))
        events_.push_back(*e);
}

void SdlBackend::refit() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    fit_ = fitScreen({w, h}, logical_, scale_);
}

void SdlBackend::redraw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dst{fit_.dest.left, fit_.dest.top, fit_.dest.width(), fit_.dest.height()};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void SdlBackend::present(const Surface& screen, const Rect& dirty) {
    Rect r = dirty.intersect(screen.bounds()).intersect(Rect{0, 0, logical_.cx, logical_.cy});
    if (r.isEmpty())
        return;
    SDL_Rect area{r.left, r.top, r.width(), r.height()};
    SDL_UpdateTexture(texture_, &area, screen.row(r.top) + r.left,
                      int(screen.width() * sizeof(Pixel)));
    redraw();
}

Point SdlBackend::toLogical(int x, int y) const {
    // Events come in window points; the fit is in output pixels (they differ on high-density
    // screens).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Point px{int(int64_t(x) * ow / std::max(ww, 1)), int(int64_t(y) * oh / std::max(wh, 1))};
    return windowToLogical(px, fit_, logical_);
}

void SdlBackend::confinePointer(std::optional<Rect> r) {
    confine_ = r;
    if (!r) {
        SDL_SetWindowMouseRect(window_, nullptr);
        return;
    }
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    auto toWindow = [&](int v, int origin, int dest, int logical, int win, int out) {
        int64_t px = origin + int64_t(v) * dest / std::max(logical, 1);
        return int(px * win / std::max(out, 1));
    };
    int left = toWindow(r->left, fit_.dest.left, fit_.dest.width(), logical_.cx, ww, ow);
    int top = toWindow(r->top, fit_.dest.top, fit_.dest.height(), logical_.cy, wh, oh);
    int right = toWindow(r->right, fit_.dest.left, fit_.dest.width(), logical_.cx, ww, ow);
    int bottom = toWindow(r->bottom, fit_.dest.top, fit_.dest.height(), logical_.cy, wh, oh);
    SDL_Rect rect{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
    SDL_SetWindowMouseRect(window_, &rect);
}

void SdlBackend::setCursor(CursorShape shape) {
    if (shape == cursor_)
        return;
    cursor_ = shape;
    if (shape == CursorShape::Arrow) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    SDL_SystemCursor id = shape == CursorShape::SizeWestEast     ? SDL_SYSTEM_CURSOR_SIZEWE
                          : shape == CursorShape::SizeNorthSouth ? SDL_SYSTEM_CURSOR_SIZENS
                                                                 : SDL_SYSTEM_CURSOR_HAND;
    SDL_Cursor*& cursor = cursors_[static_cast<int>(shape)];
    if (!cursor)
        cursor = SDL_CreateSystemCursor(id);
    // A display without that cursor shows the arrow.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

bool SdlBackend::setFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    // With no window manager to answer, SDL takes the new size for granted
    // while the X window keeps the old one: size it ourselves.
    if (onBareXServer(window_)) {
        if (on) {
            SDL_Rect d;
            if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &d) == 0)
                placeXWindow(window_, {d.x, d.y, d.x + d.w, d.y + d.h});
        } else {
            SDL_SetWindowSize(window_, logical_.cx * windowedFactor_,
                              logical_.cy * windowedFactor_);
            Point at = windowedPosition(windowedAt_);
            SDL_SetWindowPosition(window_, at.x, at.y);
        }
    }
    if (fullScreen_ != on)
        events_.push_back(InputEvent::of(InputEvent::Kind::WindowMode));
    fullScreen_ = on;
    refit();
    redraw();
    return true;
}

void SdlBackend::setWindowTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

Rect SdlBackend::usableBounds() const {
    SDL_Rect u{0, 0, logical_.cx * windowedFactor_, logical_.cy * windowedFactor_};
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (SDL_GetDisplayUsableBounds(display, &u) != 0 || u.w <= 0 || u.h <= 0)
        SDL_GetDisplayBounds(display, &u);
    return {u.x, u.y, u.x + u.w, u.y + u.h};
}

Point SdlBackend::windowedPosition(Point origin) const {
    return windowPosition(origin, usableBounds(),
                          {logical_.cx * windowedFactor_, logical_.cy * windowedFactor_},
                          windowedFactor_);
}

Point SdlBackend::placeWindow(Point origin) {
    Point at = windowedPosition(origin);
    windowedAt_ = windowOrigin(at, usableBounds(), windowedFactor_);
    // Full screen, the window goes there when it comes back.
    if (!fullScreen_)
        SDL_SetWindowPosition(window_, at.x, at.y);
    return windowedAt_;
}

uint32_t SdlBackend::windowId() const {
    return SDL_GetWindowID(window_);
}

void SdlBackend::minimizeWindow() {
    SDL_MinimizeWindow(window_);
}

void SdlBackend::translate(const SDL_Event& e) {
    using K = InputEvent::Kind;
    switch (e.type) {
    case SDL_QUIT:
        events_.push_back(InputEvent::of(K::Close));
        return;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            events_.push_back(InputEvent::of(K::Close));
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            events_.push_back(InputEvent::of(K::Deactivate));
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            events_.push_back(InputEvent::of(K::Activate));
            return;
        case SDL_WINDOWEVENT_MOVED:
            if (!fullScreen_) {
                windowedAt_ =
                    windowOrigin({e.window.data1, e.window.data2}, usableBounds(), windowedFactor_);
                events_.push_back(InputEvent::pointer(K::WindowMoved, windowedAt_));
            }
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            refit();
            redraw();
            return;
        default:
            return;
        }
    case SDL_MOUSEMOTION:
        events_.push_back(InputEvent::pointer(K::MouseMove, toLogical(e.motion.x, e.motion.y)));
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            events_.push_back(
                InputEvent::pointer(e.button.clicks % 2 == 0 ? K::DoubleClick : K::MouseDown,
                                    toLogical(e.button.x, e.button.y)));
        return;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            events_.push_back(InputEvent::pointer(K::MouseUp, toLogical(e.button.x, e.button.y)));
        return;
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        InputEvent w = InputEvent::pointer(K::Wheel, toLogical(mx, my));
        w.wheelDelta = (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y) * 120;
        if (w.wheelDelta != 0)
            events_.push_back(w);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        auto key = virtualKey(e.key.keysym.sym);
        if (!key)
            return;
        bool down = e.type == SDL_KEYDOWN;
        events_.push_back(
            InputEvent::keyEvent(down ? K::KeyDown : K::KeyUp, *key, modifiers(e.key.keysym.mod)));
        // These keys type a character that no text event brings.
        if (down && !(e.key.keysym.mod & (KMOD_ALT | KMOD_CTRL)) &&
            (*key == kKeyEnter || *key == kKeyEscape || *key == kKeyTab || *key == kKeyBackspace))
            events_.push_back(InputEvent::character(char32_t(*key)));
        return;
    }
    case SDL_TEXTINPUT: {
        std::string_view text(e.text.text);
        size_t pos = 0;
        while (pos < text.size())
            events_.push_back(InputEvent::character(nextUtf8(text, pos)));
        return;
    }
    default:
        return;
    }
}

std::optional<InputEvent> SdlBackend::waitEvent(std::optional<Clock::Duration> deadline) {
    pollMounts();
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            translate(e);
        if (!events_.empty()) {
            InputEvent next = events_.front();
            events_.pop_front();
            return next;
        }
        int timeout = -1;
        if (deadline) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - clock_.now());
            if (left.count() <= 0)
                return std::nullopt;
            timeout = int(std::min<int64_t>(left.count(), 1 << 30));
        }
        if (mounts_.watching())
            timeout = timeout < 0 ? kMountPollMs : std::min(timeout, kMountPollMs);
        if (timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout))
            translate(e);
        pollMounts();
    }
}

std::unique_ptr<AudioOutput> SdlBackend::openAudioOutput() {
    return makeSdlAudioOutput(clock_);
}

void SdlBackend::sleepFor(int ms) {
    if (ms > 0)
        SDL_Delay(Uint32(ms));
}

} // namespace platform
