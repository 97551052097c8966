// The SDL backend on SDL's dummy video driver: no display is needed.

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/gfx/surface.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class SdlBackendTest : public ::testing::Test {
protected:
    std::unique_ptr<SdlBackend> backend;
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        BackendOptions o;
        std::string error;
        backend = SdlBackend::open(o, "test", error);
        ASSERT_TRUE(backend) << error;
    }
    // Every event the backend has ready now.
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> out;
        while (auto e = backend->waitEvent(backend->clock().now()))
            out.push_back(*e);
        return out;
    }
};

TEST_F(SdlBackendTest, InputBecomesTheProgramsEventsInLogicalPixels) {
    const ScreenFit& fit = backend->fit();
    ASSERT_GE(fit.factor, 1);
    Uint32 id = backend->windowId();
    ASSERT_NE(id, 0u);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 2;
    e.button.x = fit.dest.left + 10 * fit.factor;
    e.button.y = fit.dest.top + 20 * fit.factor;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_F4;
    SDL_PushEvent(&k);
    k.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&k);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "αb");
    SDL_PushEvent(&t);
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.windowID = id;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&f);
    f.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&f);

    using K = InputEvent::Kind;
    std::vector<InputEvent> got = drain();
    std::vector<K> kinds;
    for (const InputEvent& g : got)
        kinds.push_back(g.kind);
    std::vector<K> want{K::DoubleClick, K::KeyDown, K::KeyDown,    K::Char,
                        K::Char,        K::Char,    K::Deactivate, K::Close};
    ASSERT_EQ(kinds, want);
    EXPECT_EQ(got[0].pos, (Point{10, 20}));
    EXPECT_EQ(got[1].key, 0x73);
    EXPECT_EQ(got[2].key, 0x08);
    EXPECT_EQ(got[3].ch, U'\b');
    EXPECT_EQ(got[4].ch, U'α');
    EXPECT_EQ(got[5].ch, U'b');
}

TEST_F(SdlBackendTest, WaitsUntilTheDeadlineAndSwitchesFullScreen) {
    auto start = backend->clock().now();
    EXPECT_FALSE(backend->waitEvent(start + std::chrono::milliseconds(30)));
    EXPECT_GE(backend->clock().now() - start, std::chrono::milliseconds(30));
    Surface s(640, 480);
    s.fill(makePixel(1, 2, 3));
    backend->present(s, s.bounds());
    EXPECT_FALSE(backend->isFullScreen());
    if (backend->setFullScreen(true)) {
        EXPECT_TRUE(backend->isFullScreen());
        EXPECT_TRUE(backend->setFullScreen(false));
    }
    EXPECT_FALSE(backend->isFullScreen());
}

TEST_F(SdlBackendTest, FramesTheMainWindowAndTellsOfModeChangesAndMoves) {
    using K = InputEvent::Kind;
    EXPECT_TRUE(backend->framesMainWindow());
    backend->setWindowTitle("Religion");
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(backend->windowId())), "Religion");
    drain();
    // Every switch the window system must follow is told once.
    if (backend->setFullScreen(true)) {
        EXPECT_TRUE(backend->setFullScreen(true));
        EXPECT_TRUE(backend->setFullScreen(false));
        std::vector<K> kinds;
        for (const InputEvent& g : drain())
            kinds.push_back(g.kind);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), K::WindowMode), 2);
    }
    // A place far off the display comes back inside it.
    Point placed = backend->placeWindow({100000, 100000});
    EXPECT_LT(placed.x, 100000);
    EXPECT_LT(placed.y, 100000);
    EXPECT_EQ(backend->placeWindow(placed), placed);

    SDL_Event m{};
    m.type = SDL_WINDOWEVENT;
    m.window.windowID = backend->windowId();
    m.window.event = SDL_WINDOWEVENT_MOVED;
    m.window.data1 = 0;
    m.window.data2 = 0;
    SDL_PushEvent(&m);
    std::vector<InputEvent> got = drain();
    auto moved = std::find_if(got.begin(), got.end(),
                              [](const InputEvent& g) { return g.kind == K::WindowMoved; });
    ASSERT_NE(moved, got.end());
    EXPECT_EQ(moved->pos, (Point{0, 0})) << "the display's top-left";
}

} // namespace
