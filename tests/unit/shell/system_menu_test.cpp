// The frame's system menu: its items greyed by the frame's state, opened with
// Alt+Space, and the system commands its items give.

#include "frame_rig.h"
#include "platform/backend/keys.h"
#include "platform/ui/popup_menu.h"

#include <gtest/gtest.h>

namespace {

using namespace framerig;
using platform::Rect;

// The headless backend whose window, when not full screen, is the desktop's
// own window round the whole screen, as a real desktop's is.
class DesktopWindowBackend final : public platform::Backend {
public:
    explicit DesktopWindowBackend(platform::Size desktop) : inner(desktop) {}
    platform::HeadlessBackend inner;
    std::vector<platform::Point> placed;

    void queueEvent(platform::InputEvent e) { inner.queueEvent(e); }
    platform::Clock& clock() override { return inner.clock(); }
    platform::Size desktopSize() const override { return inner.desktopSize(); }
    std::optional<platform::InputEvent>
    waitEvent(std::optional<platform::Clock::Duration> d) override {
        return inner.waitEvent(d);
    }
    void sleepFor(int ms) override { inner.sleepFor(ms); }
    void present(const platform::Surface& s, const Rect& dirty) override {
        inner.present(s, dirty);
    }
    void confinePointer(std::optional<Rect> r) override { inner.confinePointer(r); }
    bool setFullScreen(bool on) override {
        if (on != inner.isFullScreen())
            inner.queueEvent(platform::InputEvent::of(platform::InputEvent::Kind::WindowMode));
        return inner.setFullScreen(on);
    }
    bool isFullScreen() const override { return inner.isFullScreen(); }
    bool framesMainWindow() const override { return true; }
    platform::Point placeWindow(platform::Point origin) override {
        placed.push_back(origin);
        return origin;
    }
};

constexpr int kItems[] = {
    platform::kSysRestore,         platform::kSysMove,     platform::kSysSize,
    platform::kSysMinimize,        platform::kSysMaximize, platform::kSysClose,
    CShellMainFrame::kCommandAbout};

template <class Rig> std::string greying(Rig& rig) {
    std::string out;
    for (int id : kItems)
        out += rig.frame->IsSystemMenuItemEnabled(id) ? '+' : '-';
    return out;
}

// Keys for a modal loop to take: queued, not run (a nested run would leave
// the loop with nothing queued and no deadline, which ends a headless run).
template <class Rig> void queueKeys(Rig& rig, std::initializer_list<int> keys) {
    using K = platform::InputEvent::Kind;
    for (int k : keys) {
        rig.backend.queueEvent(platform::InputEvent::keyEvent(K::KeyDown, k));
        rig.backend.queueEvent(platform::InputEvent::keyEvent(K::KeyUp, k));
    }
}

// Alt+Space, then `inMenu` while the menu is open.
void altSpace(Rig& rig, std::function<void()> inMenu) {
    using K = platform::InputEvent::Kind;
    rig.backend.queueEvent(
        platform::InputEvent::keyEvent(K::KeyDown, platform::kKeySpace, platform::kModifierAlt));
    rig.backend.queueCall(std::move(inMenu));
    rig.backend.queueEvent(
        platform::InputEvent::keyEvent(K::KeyUp, platform::kKeySpace, platform::kModifierAlt));
    rig.ui.runFor(10);
}

template <class Rig> void sysCommand(Rig& rig, int id) {
    rig.frame->send({platform::kMsgSysCommand, uint64_t(id)});
    rig.ui.runFor(10);
}

TEST(SystemMenu, ItemsAreGreyedByTheFramesState) {
    // Restore, Move, Size, Minimize, Maximize, Close, About.
    struct Case {
        const char* what;
        std::function<void(Rig&)> prepare;
        const char* items;
    } cases[] = {
        {"full screen: the place and size are out of reach", [](Rig&) {}, "---+-++"},
        {"in a window", [](Rig& r) { r.key(platform::kKeyF4); }, "-++++++"},
        {"maximised in a window",
         [](Rig& r) {
             r.key(platform::kKeyF4);
             sysCommand(r, platform::kSysMaximize);
         },
         "+--+-++"},
        {"minimised from full screen",
         [](Rig& r) {
             r.frame->send({platform::kMsgActivateApp, 0});
         },
         "+----++"},
    };
    for (const Case& c : cases) {
        Rig rig({1024, 768});
        ASSERT_TRUE(rig.open());
        c.prepare(rig);
        EXPECT_EQ(greying(rig), c.items) << c.what;
    }
}

TEST(SystemMenu, InTheDesktopsWindowItsSizeIsTheDesktops) {
    BasicRig<DesktopWindowBackend> rig({1024, 768});
    ASSERT_TRUE(rig.open());
    rig.key(platform::kKeyF4);
    ASSERT_FALSE(rig.frame->IsFullScreen());
    EXPECT_EQ(greying(rig), "-+-+-++");
    // Move takes the arrows to the desktop's window.
    rig.backend.placed.clear();
    queueKeys(rig, {platform::kKeyRight, platform::kKeyDown, platform::kKeyEnter});
    sysCommand(rig, platform::kSysMove);
    ASSERT_EQ(rig.backend.placed.size(), 2u);
    EXPECT_EQ(rig.backend.placed[1] - rig.backend.placed[0], (platform::Point{0, 8}));
}

TEST(SystemMenu, AltSpaceOpensItAndItsChoiceIsCarriedOut) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    Rect placed;
    std::string lit;
    altSpace(rig, [&] {
        auto* menu = dynamic_cast<platform::PopupMenu*>(rig.ui.activeModal());
        ASSERT_NE(menu, nullptr);
        placed = menu->rect();
        lit = platform::menuItemCaption(menu->items()[size_t(menu->highlighted())].text);
        queueKeys(rig, {platform::kKeyUp, platform::kKeyEnter}); // Up: round to the last item
    });
    EXPECT_EQ(placed.topLeft(), rig.frame->clientToScreen({0, 0}));
    EXPECT_EQ(lit, "Minimize");
    EXPECT_EQ(rig.app.calls, (std::vector<std::string>{"about"}));
    EXPECT_EQ(rig.ui.activeModal(), nullptr);

    // Escape: nothing is done and the frame takes input again.
    rig.app.calls.clear();
    bool opened = false;
    altSpace(rig, [&] {
        opened = rig.ui.activeModal() != nullptr;
        queueKeys(rig, {platform::kKeyEscape});
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(rig.app.calls.empty());
    EXPECT_TRUE(rig.frame->IsFullScreen());
    EXPECT_TRUE(rig.frame->isEnabled());
    EXPECT_EQ(rig.ui.activeModal(), nullptr);
    // F4 still works: the menu left no key behind.
    rig.key(platform::kKeyF4);
    EXPECT_FALSE(rig.frame->IsFullScreen());
}

TEST(SystemMenu, ClosesWhenAnotherProgramTakesTheKeyboard) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    bool opened = false;
    bool stillOpen = false;
    altSpace(rig, [&] {
        opened = rig.ui.activeModal() != nullptr;
        rig.backend.queueEvent(platform::InputEvent::of(platform::InputEvent::Kind::Deactivate));
        rig.backend.queueCall([&] {
            stillOpen = rig.ui.activeModal() != nullptr;
            queueKeys(rig, {platform::kKeyEscape});
        });
    });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(rig.ui.activeModal(), nullptr);
    EXPECT_TRUE(rig.frame->IsMinimized());
    EXPECT_TRUE(rig.app.calls.empty());
}

TEST(SystemMenu, TheCommandsOfItsItems) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    // Greyed full screen: nothing happens.
    sysCommand(rig, platform::kSysMaximize);
    EXPECT_FALSE(rig.frame->IsMaximized());
    // About with the system's low bits set.
    sysCommand(rig, CShellMainFrame::kCommandAbout | 0x2);
    EXPECT_EQ(rig.app.calls, (std::vector<std::string>{"about"}));
    // In a window: maximise, then restore to the same place.
    rig.key(platform::kKeyF4);
    Rect window = rig.frame->rect();
    sysCommand(rig, platform::kSysMaximize);
    EXPECT_TRUE(rig.frame->IsMaximized());
    EXPECT_EQ(rig.frame->clientScreenRect().width(), 1024);
    sysCommand(rig, platform::kSysRestore);
    EXPECT_FALSE(rig.frame->IsMaximized());
    EXPECT_EQ(rig.frame->rect(), window);
    // Size grows the right and bottom edges; Escape puts them back.
    queueKeys(rig, {platform::kKeyRight, platform::kKeyEscape});
    sysCommand(rig, platform::kSysSize);
    EXPECT_EQ(rig.frame->rect(), window);
    queueKeys(rig, {platform::kKeyRight, platform::kKeyEnter});
    sysCommand(rig, platform::kSysSize);
    EXPECT_EQ(rig.frame->rect().width(), window.width() + 8);
    // Close (and Alt+F4) close the frame, writing its settings.
    sysCommand(rig, platform::kSysClose);
    EXPECT_FALSE(rig.frame->exists());
    EXPECT_EQ(rig.setting("Full Screen"), "0");
}

TEST(SystemMenu, AltF4ClosesTheFrame) {
    Rig rig({1024, 768});
    ASSERT_TRUE(rig.open());
    rig.key(platform::kKeyF4, platform::kModifierAlt);
    EXPECT_FALSE(rig.frame->exists());
    EXPECT_EQ(rig.setting("Full Screen"), "1");
}

} // namespace
