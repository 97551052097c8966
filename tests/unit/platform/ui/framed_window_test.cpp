// The main window framed by the backend's own window when not full screen:
// its client area covers the screen, its caption is the backend's, and its
// rectangle follows the backend's window.

#include "ui_fixture.h"

namespace uitest {
namespace {

// A backend whose window frames the main window, over the headless one.
class FramingBackend final : public Backend {
public:
    HeadlessBackend inner{{640, 480}};
    bool full = true;
    std::string title;
    std::vector<Point> placed;

    Clock& clock() override { return inner.clock(); }
    Size desktopSize() const override { return inner.desktopSize(); }
    std::optional<InputEvent> waitEvent(std::optional<Clock::Duration> d) override {
        return inner.waitEvent(d);
    }
    void sleepFor(int ms) override { inner.sleepFor(ms); }
    void present(const Surface& s, const Rect& dirty) override { inner.present(s, dirty); }
    void confinePointer(std::optional<Rect> r) override { inner.confinePointer(r); }
    bool setFullScreen(bool on) override {
        if (on != full)
            inner.queueEvent(InputEvent::of(InputEvent::Kind::WindowMode));
        full = on;
        return true;
    }
    bool isFullScreen() const override { return full; }
    bool framesMainWindow() const override { return true; }
    void setWindowTitle(const std::string& t) override { title = t; }
    // The display keeps the window's left edge at 0 or right of it.
    Point placeWindow(Point origin) override {
        placed.push_back(origin);
        return {std::max(origin.x, 0), origin.y};
    }
};

class FramedWindowTest : public ::testing::Test {
protected:
    FramingBackend backend;
    WindowSystem ui{backend};
    Log log;
    Probe frame{"frame", log};
    Probe screen{"screen", log};
    const Rect asked{77, 39, 563, 423}; // client 80, 60 to 560, 420

    void SetUp() override {
        ASSERT_TRUE(frame.createTopLevel(ui, asked, kStyleCaption | kStyleVisible, "Religion"));
        frame.paintColor = rgb(0, 0, 255);
        ASSERT_TRUE(screen.create(frame, {0, 0, 640, 480}, kStyleVisible));
        screen.paintColor = rgb(0, 255, 0);
        ui.setMainWindow(&frame);
    }
    void mode(bool full) {
        backend.setFullScreen(full);
        ui.runFor(0);
    }
    Pixel at(Point p) const { return backend.inner.framebuffer().pixel(p.x, p.y); }
};

TEST_F(FramedWindowTest, WindowedTheClientAreaIsTheScreenAndTheRectangleTheBackendsWindow) {
    EXPECT_EQ(backend.title, "Religion");
    EXPECT_EQ(frame.clientScreenRect(), (Rect{80, 60, 560, 420}))
        << "full screen: the frame stays where it was put";
    mode(false);
    EXPECT_EQ(frame.clientScreenRect(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(frame.rect(), asked);
    ASSERT_EQ(backend.placed.size(), 1u);
    EXPECT_EQ(backend.placed[0], (Point{80, 60})) << "the backend's window goes to the client area";
    // Nothing of the frame's caption or border shows: the screen covers it all.
    ui.runFor(0);
    EXPECT_EQ(at({0, 0}), makePixel(0, 255, 0));
    EXPECT_EQ(at({639, 479}), makePixel(0, 255, 0));

    // Moves asked of the frame go to the backend, which may keep the window on the display.
    frame.move({-23, 39, 463, 423});
    EXPECT_EQ(backend.placed.back(), (Point{-20, 60}));
    EXPECT_EQ(frame.rect(), (Rect{-3, 39, 483, 423}));
    EXPECT_EQ(frame.clientScreenRect(), (Rect{0, 0, 640, 480}));
    // The user moves the backend's window: the frame's rectangle follows.
    backend.inner.queueEvent(InputEvent::pointer(InputEvent::Kind::WindowMoved, {100, 50}));
    ui.runFor(0);
    EXPECT_EQ(frame.rect(), (Rect{97, 29, 583, 413}));

    // Full screen again: the frame is where it was last placed, as the title
    // put it; then it moves where the title asks.
    mode(true);
    EXPECT_EQ(frame.rect(), (Rect{97, 29, 583, 413}));
    EXPECT_EQ(frame.clientScreenRect(), (Rect{100, 50, 580, 410}));
    frame.move({-3, -21, 643, 483});
    EXPECT_EQ(frame.clientScreenRect(), (Rect{0, 0, 640, 480}));
    backend.inner.queueEvent(InputEvent::pointer(InputEvent::Kind::WindowMoved, {5, 5}));
    ui.runFor(0);
    EXPECT_EQ(frame.rect(), (Rect{-3, -21, 643, 483}))
        << "moves of a full-screen window are not the frame's";
}

TEST_F(FramedWindowTest, PointerAndCaptionFollowTheFramedWindow) {
    mode(false);
    ui.runFor(0);
    log.clear();
    backend.inner.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, {0, 0}));
    ui.runFor(0);
    EXPECT_EQ(log.joined(), "screen.down@0,0") << "the screen's top-left pixel is the window's";
    frame.setText("Other");
    EXPECT_EQ(backend.title, "Other");
}

TEST_F(UiTest, ABackendThatFramesNothingLeavesTheMainWindowAlone) {
    Probe frame{"frame", log};
    Rect asked{77, 39, 563, 423};
    ASSERT_TRUE(frame.createTopLevel(ui, asked, kStyleCaption | kStyleVisible, "Religion"));
    ui.setMainWindow(&frame);
    backend.setFullScreen(false);
    event(InputEvent::of(InputEvent::Kind::WindowMode));
    run();
    EXPECT_EQ(frame.rect(), asked);
    EXPECT_EQ(frame.clientScreenRect(), (Rect{80, 60, 560, 420}));
}

} // namespace
} // namespace uitest
