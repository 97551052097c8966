// Invalidation, erase before paint, z-order and clipping, read back from the
// screen surface.

#include "ui_fixture.h"

namespace uitest {

class Painting : public UiTest {
protected:
    Probe top{"top", log};
    Probe child{"child", log};
    Pixel at(int x, int y) { return ui.screen().pixel(x, y); }
    void SetUp() override {
        top.logPaint = child.logPaint = true;
        top.setBackground(rgb(255, 255, 255));
        top.paintColor = std::nullopt;
        ASSERT_TRUE(top.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        child.paintColor = rgb(0, 0, 255);
        ASSERT_TRUE(child.create(top, {100, 100, 200, 200}, kStyleVisible));
        run();
    }
};

TEST_F(Painting, EraseComesBeforePaintAndParentsBeforeChildren) {
    EXPECT_EQ(log.joined(), "top.erase top.paint child.erase child.paint");
    EXPECT_EQ(at(5, 5), makePixel(255, 255, 255));
    EXPECT_EQ(at(150, 150), makePixel(0, 0, 255));
    EXPECT_EQ(backend.framebuffer().pixel(150, 150), makePixel(0, 0, 255)) << "presented";
    log.clear();
    child.invalidate(Rect{0, 0, 10, 10}, false);
    child.invalidate(Rect{20, 20, 30, 30}, false);
    EXPECT_EQ(child.updateRect(), (Rect{0, 0, 30, 30}));
    run();
    EXPECT_EQ(log.joined(), "child.paint") << "one paint for the whole update, no erase";
    EXPECT_TRUE(child.updateRect().isEmpty());
}

TEST_F(Painting, ParentWithoutClipChildrenRepaintsTheChildrenItCovers) {
    log.clear();
    top.invalidate(Rect{150, 150, 160, 160});
    top.invalidate(Rect{300, 300, 310, 310});
    run();
    EXPECT_EQ(log.joined(), "top.erase top.paint child.erase child.paint");
    EXPECT_EQ(at(155, 155), makePixel(0, 0, 255));
    log.clear();
    top.modifyStyle(0, kStyleClipChildren);
    top.invalidate();
    run();
    EXPECT_EQ(log.joined(), "top.erase top.paint");
    EXPECT_EQ(at(155, 155), makePixel(0, 0, 255)) << "the clip kept the child intact";
}

TEST_F(Painting, UpdateNowPaintsAtOnceAndHidingUncoversWhatWasBelow) {
    log.clear();
    child.paintColor = rgb(0, 255, 0);
    child.invalidate(std::nullopt, false);
    child.update();
    EXPECT_EQ(log.joined(), "child.paint");
    EXPECT_EQ(at(150, 150), makePixel(0, 255, 0));
    child.hide();
    run();
    EXPECT_EQ(at(150, 150), makePixel(255, 255, 255));
}

TEST_F(Painting, WindowsAboveClipThoseBelow) {
    Probe box{"box", log};
    box.paintColor = rgb(255, 0, 0);
    ASSERT_TRUE(box.createTopLevel(ui, {120, 120, 180, 180}, kStyleVisible, "", 0, &top));
    run();
    EXPECT_EQ(at(150, 150), makePixel(255, 0, 0));
    child.paintColor = rgb(0, 255, 0);
    child.invalidate();
    run();
    EXPECT_EQ(at(150, 150), makePixel(255, 0, 0)) << "the window below did not paint over";
    EXPECT_EQ(at(110, 110), makePixel(0, 255, 0));
    // Moving the box away shows what it covered.
    box.move({400, 300, 460, 360});
    run();
    EXPECT_EQ(at(150, 150), makePixel(0, 255, 0));
    EXPECT_EQ(at(430, 330), makePixel(255, 0, 0));
}

TEST_F(Painting, ShowingAgainRepaintsEverythingInsideWhateverItsClipping) {
    Probe leaf{"leaf", log};
    leaf.paintColor = rgb(255, 0, 255);
    top.modifyStyle(0, kStyleClipChildren);
    child.modifyStyle(0, kStyleClipChildren);
    ASSERT_TRUE(leaf.create(child, {10, 10, 20, 20}, kStyleVisible));
    run();
    top.hide();
    run();
    EXPECT_EQ(at(115, 115), makePixel(0, 0, 0)) << "the bare screen is black";
    log.clear();
    top.show();
    run();
    EXPECT_EQ(log.joined(), "top.erase top.paint child.erase child.paint");
    EXPECT_EQ(at(115, 115), makePixel(255, 0, 255));
    EXPECT_EQ(at(105, 105), makePixel(0, 0, 255));
}

TEST_F(Painting, ChildReachingPastTheClientAreaLeavesTheFrameAndBarsPainted) {
    // Client area {203, 121, 381, 281}; the bars and the border lie outside it.
    Probe frame{"frame", log};
    frame.setBackground(rgb(255, 255, 255));
    ASSERT_TRUE(frame.createTopLevel(ui, {200, 100, 400, 300},
                                     kStyleVisible | kStyleCaption | kStyleVScroll | kStyleHScroll |
                                         kStyleClipChildren));
    ASSERT_EQ(frame.clientScreenRect(), (Rect{203, 121, 381, 281}));
    Probe big{"big", log};
    big.paintColor = rgb(0, 0, 255);
    ASSERT_TRUE(big.create(frame, {-50, -50, 400, 400}, kStyleVisible));
    run();
    const Pixel track = makePixel(224, 224, 224);
    struct {
        int x, y;
        Pixel want;
        const char* what;
    } cases[] = {{389, 200, track, "vertical bar"},
                 {290, 289, track, "horizontal bar"},
                 {389, 289, makePixel(192, 192, 192), "corner"},
                 {399, 250, makePixel(64, 64, 64), "right edge"},
                 {300, 299, makePixel(64, 64, 64), "bottom edge"},
                 {300, 110, makePixel(0, 0, 128), "caption"},
                 {300, 200, makePixel(0, 0, 255), "client"}};
    for (const auto& c : cases)
        EXPECT_EQ(at(c.x, c.y), c.want) << c.what;
    // Moved, the frame paints in full where it lands.
    frame.move({300, 200, 500, 400});
    run();
    for (const auto& c : cases)
        EXPECT_EQ(at(c.x + 100, c.y + 100), c.want) << c.what << " after moving";
}

TEST_F(Painting, HandlerThatDestroysTheWindowDuringPaintingIsSafe) {
    class Suicidal : public Probe {
    public:
        using Probe::Probe;

    protected:
        bool onEraseBackground(DeviceContext&) override {
            destroy();
            return true;
        }
    } s("s", log);
    s.logPaint = true;
    ASSERT_TRUE(s.create(top, {0, 0, 20, 20}, kStyleVisible));
    log.clear();
    run();
    EXPECT_EQ(log.joined(), "s.destroy top.erase top.paint") << "what it covered is repainted";
    EXPECT_FALSE(s.exists());
}

} // namespace uitest
