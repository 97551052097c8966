// Window scroll bars: their room, their numbers and what a press on them sends.

#include "ui_fixture.h"

namespace uitest {

using K = InputEvent::Kind;

class Scrolled : public Probe {
public:
    using Probe::Probe;
    std::vector<std::string> got;

protected:
    void onHScroll(int code, int pos, Window*) override {
        got.push_back("h" + std::to_string(code) + ":" + std::to_string(pos));
    }
    void onVScroll(int code, int pos, Window*) override {
        got.push_back("v" + std::to_string(code) + ":" + std::to_string(pos));
    }
};

class ScrollBars : public UiTest {
protected:
    Scrolled frame{"frame", log};
    void SetUp() override {
        ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 400, 300},
                                         kStyleVisible | kStyleHScroll | kStyleVScroll));
        frame.setScrollInfo(kScrollBarHorizontal, {0, 639, 384, 0});
        frame.setScrollInfo(kScrollBarVertical, {0, 479, 284, 0});
        run();
    }
    void press(Point p) {
        click(p);
        run();
    }
};

TEST_F(ScrollBars, BarsTakeTheirRoomAndInfoIsKeptConsistent) {
    EXPECT_EQ(frame.clientRect(), (Rect{0, 0, 384, 284}));
    EXPECT_EQ(ui.screen().pixel(386, 3), makePixel(192, 192, 192)) << "the up arrow is drawn";
    frame.setScrollInfo(kScrollBarHorizontal, {0, 639, 384, 1000});
    EXPECT_EQ(frame.scrollInfo(kScrollBarHorizontal).pos, 639 - 384 + 1);
    frame.setScrollInfo(kScrollBarHorizontal, {10, 5, 50, -3});
    EXPECT_EQ(frame.scrollInfo(kScrollBarHorizontal), (ScrollInfo{10, 10, 1, 10}));
    frame.showScrollBar(kScrollBarVertical, false);
    EXPECT_EQ(frame.clientRect(), (Rect{0, 0, 400, 284}));
}

TEST_F(ScrollBars, ArrowsTrackAndThumbSendTheirCodes) {
    press({391, 5});   // up arrow of the vertical bar
    press({391, 280}); // down arrow
    press({391, 250}); // track below the thumb
    press({380, 291}); // right arrow of the horizontal bar
    press({300, 291}); // track right of the thumb
    EXPECT_EQ(frame.got, (std::vector<std::string>{"v0:0", "v8:0", "v1:0", "v8:0", "v3:0", "v8:0",
                                                   "h1:0", "h8:0", "h3:0", "h8:0"}));
    EXPECT_EQ(log.joined(), "") << "no mouse message reached the client";
}

TEST_F(ScrollBars, DraggingTheThumbReportsPositionsInRange) {
    auto g = scrollBarGeometry(frame, kScrollBarHorizontal);
    ASSERT_TRUE(g);
    Point grab = g->thumb.center();
    event(InputEvent::pointer(K::MouseDown, grab));
    event(InputEvent::pointer(K::MouseMove, grab + Point{40, 0}));
    event(InputEvent::pointer(K::MouseMove, grab + Point{1000, 30})); // past the end
    event(InputEvent::pointer(K::MouseUp, grab + Point{1000, 30}));
    run();
    ASSERT_EQ(frame.got.size(), 4u);
    EXPECT_EQ(frame.got[0].substr(0, 3), "h5:");
    EXPECT_GT(std::stoi(frame.got[0].substr(3)), 0);
    EXPECT_EQ(frame.got[1], "h5:256") << "the last position that shows a full page";
    EXPECT_EQ(frame.got[2], "h4:256");
    EXPECT_EQ(frame.got[3], "h8:0");
}

TEST_F(ScrollBars, DisabledOrUnneededBarsSendNothing) {
    frame.enableScrollBar(kScrollBarVertical, false);
    frame.setScrollInfo(kScrollBarHorizontal, {0, 99, 384, 0}); // all of it fits
    press({391, 5});
    press({380, 291});
    EXPECT_TRUE(frame.got.empty());
    EXPECT_TRUE(log.joined().empty());
}

TEST_F(ScrollBars, ScrollingMovesTheChildrenNotTheirContents) {
    Probe screen{"screen", log};
    ASSERT_TRUE(screen.create(frame, {0, 0, 640, 480}, kStyleVisible));
    frame.scrollWindow(-100, -50);
    EXPECT_EQ(screen.rect(), (Rect{-100, -50, 540, 430}));
    EXPECT_EQ(ui.windowAt({10, 10}), &screen);
    EXPECT_EQ(screen.screenToClient({10, 10}), (Point{110, 60}));
}

} // namespace uitest
