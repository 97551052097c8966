#include "toolkit/picture_hotspot.h"

#include "toolkit/spoken.h"

namespace {

constexpr const char* kPictureLabel = "Εικόνα";

bool IsPointerMessage(uint32_t id) {
    switch (id) {
    case platform::kMsgMouseMove:
    case platform::kMsgLeftDown:
    case platform::kMsgLeftUp:
    case platform::kMsgLeftDoubleClick:
    case platform::kMsgMouseWheel:
        return true;
    default:
        return false;
    }
}

} // namespace

bool CPictureHotspot::Create(platform::Window& screen, std::function<void()> press) {
    press_ = std::move(press);
    if (!create(screen, {}, platform::kStyleChild))
        return false;
    // A double click reaches the screen as the screen would have had it.
    setWantsDoubleClicks(screen.wantsDoubleClicks());
    setNavigable(true);
    return true;
}

void CPictureHotspot::Place(const platform::Rect& area, std::string caption) {
    if (!exists())
        return;
    caption_ = std::move(caption);
    if (area.isEmpty()) {
        hide();
        return;
    }
    // The screen under it draws the picture: nothing here to repaint but
    // the focus ring, which follows the window when it is painted.
    if (rect() != area) {
        move(area, false);
        invalidate();
    }
    show();
}

std::string CPictureHotspot::accessibleLabel() const {
    return JoinSpoken({kPictureLabel, caption_});
}

bool CPictureHotspot::pressFromKeyboard() {
    if (!exists() || !isEnabled() || !press_)
        return false;
    // The press may take the screen, and this window with it, away.
    const std::function<void()> press = press_;
    press();
    return true;
}

platform::CursorShape CPictureHotspot::cursorAt(platform::Point client) {
    platform::Window* screen = parent();
    if (!screen)
        return platform::Window::cursorAt(client);
    const platform::Point at = rect().topLeft();
    return screen->cursorAt({client.x + at.x, client.y + at.y});
}

int64_t CPictureHotspot::handle(const platform::Message& m) {
    platform::Window* screen = parent();
    if (!screen || !IsPointerMessage(m.id))
        return platform::Window::handle(m);
    // The same message, its point moved into the screen's client area.
    const platform::Point at = rect().topLeft();
    const int x = int16_t(platform::lowWord(m.lParam)) + at.x;
    const int y = int16_t(platform::highWord(m.lParam)) + at.y;
    platform::Message moved = m;
    moved.lParam = int64_t(platform::makeParam(uint16_t(int16_t(x)), uint16_t(int16_t(y))));
    return screen->send(moved);
}
