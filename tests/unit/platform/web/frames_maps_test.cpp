// Framesets and image maps by geometry: where frames and the bars between
// them go, where a frame's page starts, which frames scroll, which page a
// click on an image map loads and where, and the pointer's shape over links,
// areas and bars.

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/frameset.h"
#include "platform/web/frameset_layout.h"
#include "platform/web/html_view.h"
#include "platform/web/image_map.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

const std::string kDir = std::string(RELIGION_FIXTURES) + "/html/";
const std::string kPeriod = kDir + "period/";

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

FrameSpec framesetOf(const std::string& html) {
    PageOutline o = outlinePage(html);
    EXPECT_TRUE(o.frameset) << html;
    return o.frameset.value_or(FrameSpec{});
}

// --- Where frames and bars go ------------------------------------------

struct GeometryCase {
    const char* name;
    const char* html;
    std::vector<Rect> cells;
    std::vector<Rect> dividers;
    std::vector<bool> resizable;
};

TEST(FramesetGeometryTest, FramesAndDividersByAttribute) {
    const std::string two = "<frame src=a.htm><frame src=b.htm></frameset>";
    const GeometryCase cases[] = {
        {"default: a six-pixel bar",
         "<frameset cols=\"100,*\">",
         {{0, 0, 100, 300}, {106, 0, 400, 300}},
         {{100, 0, 106, 300}},
         {true}},
        {"frameborder=0",
         "<frameset cols=\"100,*\" frameborder=0>",
         {{0, 0, 100, 300}, {100, 0, 400, 300}},
         {},
         {}},
        {"frameborder=no",
         "<frameset cols=\"100,*\" frameborder=\"no\">",
         {{0, 0, 100, 300}, {100, 0, 400, 300}},
         {},
         {}},
        {"frameborder=NO",
         "<frameset cols=\"100,*\" frameborder=NO>",
         {{0, 0, 100, 300}, {100, 0, 400, 300}},
         {},
         {}},
        {"frameborder empty: as not given",
         "<frameset cols=\"100,*\" frameborder=\"\">",
         {{0, 0, 100, 300}, {106, 0, 400, 300}},
         {{100, 0, 106, 300}},
         {true}},
        {"border=0",
         "<frameset cols=\"100,*\" border=0>",
         {{0, 0, 100, 300}, {100, 0, 400, 300}},
         {},
         {}},
        {"border=4",
         "<frameset cols=\"100,*\" border=4>",
         {{0, 0, 100, 300}, {104, 0, 400, 300}},
         {{100, 0, 104, 300}},
         {true}},
        {"framespacing=3",
         "<frameset cols=\"100,*\" framespacing=3>",
         {{0, 0, 100, 300}, {103, 0, 400, 300}},
         {{100, 0, 103, 300}},
         {true}},
        {"frameborder=yes border=2",
         "<frameset rows=\"50,*\" frameborder=yes border=2>",
         {{0, 0, 400, 50}, {0, 52, 400, 300}},
         {{0, 50, 400, 52}},
         {true}},
        {"border wins over framespacing",
         "<frameset cols=\"100,*\" border=8 framespacing=2>",
         {{0, 0, 100, 300}, {108, 0, 400, 300}},
         {{100, 0, 108, 300}},
         {true}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        FramesetGeometry g = layoutFrameset(framesetOf(c.html + two), {}, {400, 300});
        EXPECT_EQ(g.cells, c.cells);
        ASSERT_EQ(g.dividers.size(), c.dividers.size());
        for (size_t i = 0; i < c.dividers.size(); ++i) {
            EXPECT_EQ(g.dividers[i].rect, c.dividers[i]);
            EXPECT_EQ(g.dividers[i].resizable, c.resizable[i]);
        }
    }
}

TEST(FramesetGeometryTest, FramesDecideTheirOwnLinesAndResizing) {
    const GeometryCase cases[] = {
        {"both frames frameborder=0: no bar",
         "<frameset cols=\"100,*\"><frame frameborder=0><frame frameborder=0></frameset>",
         {{0, 0, 100, 300}, {100, 0, 400, 300}},
         {},
         {}},
        {"one frame with borders keeps the bar",
         "<frameset cols=\"100,*\"><frame frameborder=0><frame></frameset>",
         {{0, 0, 100, 300}, {106, 0, 400, 300}},
         {{100, 0, 106, 300}},
         {true}},
        {"a frame asks for a bar the set does not draw",
         "<frameset cols=\"100,*\" frameborder=0><frame frameborder=1><frame></frameset>",
         {{0, 0, 100, 300}, {106, 0, 400, 300}},
         {{100, 0, 106, 300}},
         {true}},
        {"noresize fixes the bar beside it",
         "<frameset cols=\"100,*,100\"><frame noresize><frame><frame></frameset>",
         {{0, 0, 100, 300}, {106, 0, 294, 300}, {300, 0, 400, 300}},
         {{100, 0, 106, 300}, {294, 0, 300, 300}},
         {false, true}},
        {"a grid: one bar per line",
         "<frameset cols=\"50%,*\" rows=\"100,*\"><frame><frame><frame><frame></frameset>",
         {{0, 0, 197, 100}, {203, 0, 400, 100}, {0, 106, 197, 300}, {203, 106, 400, 300}},
         {{197, 0, 203, 300}, {0, 100, 400, 106}},
         {true, true}},
        {"bars never outgrow the set",
         "<frameset cols=\"*,*\" border=100><frame><frame></frameset>",
         {{0, 0, 0, 300}, {100, 0, 100, 300}},
         {{0, 0, 100, 300}},
         {true}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Size size = std::string(c.name).find("outgrow") != std::string::npos ? Size{100, 300}
                                                                             : Size{400, 300};
        FramesetGeometry g = layoutFrameset(framesetOf(c.html), {}, size);
        EXPECT_EQ(g.cells, c.cells);
        ASSERT_EQ(g.dividers.size(), c.dividers.size());
        for (size_t i = 0; i < c.dividers.size(); ++i) {
            EXPECT_EQ(g.dividers[i].rect, c.dividers[i]);
            EXPECT_EQ(g.dividers[i].resizable, c.resizable[i]);
        }
    }
}

TEST(FramesetGeometryTest, NestedSetsTakeTheOuterBorders) {
    FrameSpec outer = framesetOf("<frameset cols=\"100,*\" border=0><frame>"
                                 "<frameset rows=\"50,*\"><frame><frame></frameset></frameset>");
    FrameBorders borders = resolveFrameBorders(outer, {});
    EXPECT_FALSE(borders.on);
    ASSERT_EQ(outer.children.size(), 2u);
    FramesetGeometry inner = layoutFrameset(outer.children[1], borders, {300, 300});
    EXPECT_TRUE(inner.dividers.empty());
    EXPECT_EQ(inner.cells[1], (Rect{0, 50, 300, 300}));

    FrameSpec spaced = framesetOf("<frameset cols=\"100,*\" border=3><frame>"
                                  "<frameset rows=\"50,*\"><frame><frame></frameset></frameset>");
    inner = layoutFrameset(spaced.children[1], resolveFrameBorders(spaced, {}), {300, 300});
    ASSERT_EQ(inner.dividers.size(), 1u);
    EXPECT_EQ(inner.dividers[0].rect, (Rect{0, 50, 300, 53}));
}

TEST(FramesetGeometryTest, FrameAttributesAreRead) {
    FrameSpec set = framesetOf(
        "<frameset cols=\"*,*,*\"><frame scrolling=no marginwidth=0 marginheight=\"12\" noresize>"
        "<frame scrolling=YES marginwidth=99999><frame scrolling=auto marginwidth=x></frameset>");
    ASSERT_EQ(set.children.size(), 3u);
    EXPECT_EQ(set.children[0].scrolling, FrameScrolling::No);
    EXPECT_EQ(set.children[0].marginWidth, 0);
    EXPECT_EQ(set.children[0].marginHeight, 12);
    EXPECT_TRUE(set.children[0].noResize);
    EXPECT_EQ(set.children[1].scrolling, FrameScrolling::Yes);
    EXPECT_EQ(set.children[1].marginWidth, kMaxFrameMargin);
    EXPECT_FALSE(set.children[1].noResize);
    EXPECT_EQ(set.children[2].scrolling, FrameScrolling::Auto);
    EXPECT_EQ(set.children[2].marginWidth, -1);
}

// --- Areas ---------------------------------------------------------------

TEST(ImageMapTest, AreaHitsByShape) {
    struct Case {
        const char* shape;
        const char* coords;
        Point p;
        bool inside;
    };
    const Case cases[] = {
        {"rect", "10,10,20,20", {10, 10}, true},
        {"rect", "10,10,20,20", {20, 20}, true}, // both edges belong to it
        {"rect", "10,10,20,20", {21, 15}, false},
        {"RECT", "20, 20, 10, 10", {15, 15}, true}, // corners either way round
        {"", "0 0 5 5", {3, 3}, true},              // no shape: a rectangle
        {"rect", "0,0,5", {1, 1}, false},           // too few coordinates
        {"circle", "40,40,10", {40, 50}, true},
        {"circ", "40,40,10", {48, 48}, false},
        {"circle", "40,40,-3", {40, 40}, false},
        {"poly", "0,0,20,0,0,20", {2, 2}, true},
        {"polygon", "0,0,20,0,0,20", {18, 18}, false},
        {"poly", "0,0,20,0", {1, 0}, false},
        {"default", "", {500, 500}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + c.coords);
        MapArea a = readMapArea(c.shape, c.coords, "x.htm", nullptr, false);
        EXPECT_EQ(areaContains(a, c.p), c.inside);
    }
    // The first area that holds the point decides, a linkless one too.
    std::vector<MapArea> areas = {readMapArea("rect", "0,0,9,9", nullptr, nullptr, false),
                                  readMapArea("rect", "0,0,50,50", "b.htm", "main", false),
                                  readMapArea("rect", "0,0,99,99", "c.htm", nullptr, true)};
    EXPECT_EQ(areaIndexAt(areas, {5, 5}), 0);
    EXPECT_FALSE(areas[0].linked);
    EXPECT_EQ(areaIndexAt(areas, {30, 30}), 1);
    EXPECT_EQ(areaIndexAt(areas, {70, 70}), 2);
    EXPECT_FALSE(areas[2].linked);
    EXPECT_EQ(areaIndexAt(areas, {100, 100}), -1);
}

// --- In a view -------------------------------------------------------------

class FramesViewTest : public ::testing::Test {
protected:
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window host;
    platform::OwnedWindow<HtmlView> view;
    testsupport::TempDir dir;

    void SetUp() override {
        ASSERT_TRUE(host.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
        ASSERT_TRUE(view.create(host, {0, 0, 600, 400}, kStyleChild | kStyleVisible));
    }

    Point onScreen(HtmlView& frame, Point page) {
        return frame.clientToScreen(page - frame.scrollPosition());
    }
    void click(Point screen) {
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseMove, screen));
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, screen));
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, screen));
        ui.runFor(0);
    }
    void moveTo(Point screen) {
        backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseMove, screen));
        ui.runFor(0);
    }
    // The image's own pixel (x, y) in the glossary's letter bar, on screen.
    Point letterBar(int x, int y) {
        HtmlView* bar = view.findFrame("bar");
        EXPECT_TRUE(bar && bar->page());
        if (!bar || !bar->page())
            return {};
        std::optional<Rect> img = bar->page()->elementRect("img");
        EXPECT_TRUE(img);
        return onScreen(*bar, img ? img->topLeft() + Point{x, y} : Point{});
    }
};

TEST_F(FramesViewTest, FrameMarginsPlaceThePage) {
    const std::string page = "<html><body><p id=first style=\"margin:0\">Α</p></body></html>";
    const std::string styled = "<html><head><style>body { margin: 5px }</style></head>"
                               "<body><p id=first style=\"margin:0\">Α</p></body></html>";
    dir.write("plain.htm", page);
    dir.write("styled.htm", styled);
    ASSERT_TRUE(view.navigate(dir / "plain.htm"));
    std::optional<Rect> unframed = view.page()->elementRect("#first");
    ASSERT_TRUE(unframed);

    struct Case {
        const char* frame;
        Point expected; // -1: as the page outside a frame
    };
    const Case cases[] = {
        {"<frame name=f src=plain.htm marginwidth=0 marginheight=0>", {0, 0}},
        {"<frame name=f src=plain.htm marginwidth=20 marginheight=5>", {20, 5}},
        {"<frame name=f src=plain.htm marginwidth=20>", {20, -1}},
        {"<frame name=f src=plain.htm>", {-1, -1}},
        // The page's own rules come after the frame's.
        {"<frame name=f src=styled.htm marginwidth=30 marginheight=30>", {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        dir.write("set.htm", std::string("<frameset cols=\"*\">") + c.frame + "</frameset>");
        ASSERT_TRUE(view.navigate(dir / "set.htm"));
        HtmlView* f = view.findFrame("f");
        ASSERT_TRUE(f && f->page());
        std::optional<Rect> r = f->page()->elementRect("#first");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->left, c.expected.x >= 0 ? c.expected.x : unframed->left);
        EXPECT_EQ(r->top, c.expected.y >= 0 ? c.expected.y : unframed->top);
    }
}

TEST_F(FramesViewTest, ScrollingDecidesTheBars) {
    std::string tall = "<html><body>";
    for (int i = 0; i < 80; ++i)
        tall += "<p>Γραμμή " + std::to_string(i) + "</p>";
    dir.write("tall.htm", tall + "</body></html>");
    dir.write("short.htm", "<html><body>Α</body></html>");
    struct Case {
        const char* scrolling;
        const char* page;
        bool vertical;
        bool horizontal;
    };
    const Case cases[] = {
        {"no", "tall.htm", false, false},  {"yes", "short.htm", true, true},
        {"auto", "tall.htm", true, false}, {"auto", "short.htm", false, false},
        {"", "tall.htm", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scrolling) + " " + c.page);
        dir.write("set.htm", std::string("<frameset cols=\"*\"><frame name=f scrolling=\"") +
                                 c.scrolling + "\" src=" + c.page + "></frameset>");
        ASSERT_TRUE(view.navigate(dir / "set.htm"));
        HtmlView* f = view.findFrame("f");
        ASSERT_TRUE(f && f->page());
        EXPECT_EQ(f->hasScrollBar(kScrollBarVertical), c.vertical);
        EXPECT_EQ(f->hasScrollBar(kScrollBarHorizontal), c.horizontal);
    }
    // A frame without bars stays put under the wheel and the keys.
    dir.write("set.htm",
              "<frameset cols=\"*\"><frame name=f scrolling=no src=tall.htm></frameset>");
    ASSERT_TRUE(view.navigate(dir / "set.htm"));
    HtmlView* f = view.findFrame("f");
    ASSERT_TRUE(f);
    f->setFocus();
    Point mid = f->clientToScreen({100, 100});
    InputEvent wheel = InputEvent::pointer(InputEvent::Kind::Wheel, mid);
    wheel.wheelDelta = -120;
    backend.queueEvent(wheel);
    backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, kKeyPageDown));
    ui.runFor(0);
    EXPECT_EQ(f->scrollPosition(), (Point{0, 0}));
}

// The period glossary: a letter bar drawn as one picture with an image map,
// in the left frame, whose areas load the right frame.
TEST_F(FramesViewTest, ClickOnAnAreaLoadsItsPageWhereItsTargetSays) {
    struct Case {
        const char* what;
        Point at;             // in the picture's own pixels
        const char* expected; // the right frame's page after the click; null: unchanged
    };
    const Case cases[] = {
        {"first rect", {10, 10}, "terms.htm#a"},
        {"rect, its bottom edge", {79, 79}, "terms.htm#b"},
        {"rect to another page", {40, 170}, "terms2.htm"},
        {"nohref", {40, 220}, nullptr},
        {"circle", {40, 272}, "terms2.htm#h"},
        {"outside the circle, inside no area", {2, 243}, nullptr},
        {"poly", {40, 300}, "terms2.htm#th"},
        {"outside the poly's corner", {4, 284}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(view.navigate(kPeriod + "glossary.htm"));
        HtmlView* main = view.findFrame("main");
        HtmlView* bar = view.findFrame("bar");
        ASSERT_TRUE(main && bar);
        std::string before = main->location();
        click(letterBar(c.at.x, c.at.y));
        EXPECT_TRUE(endsWith(bar->location(), "bar.htm")) << bar->location();
        if (c.expected)
            EXPECT_TRUE(endsWith(main->location(), c.expected)) << main->location();
        else
            EXPECT_EQ(main->location(), before);
        EXPECT_EQ(view.findFrame("main"), main);
    }
}

TEST_F(FramesViewTest, AreaWithoutTargetAndPressOffTheArea) {
    dir.write("map.htm",
              "<html><body style=\"margin:0\"><a href=wrapped.htm>"
              "<img src=\"" +
                  kDir +
                  "green.bmp\" width=12 height=12 border=0 usemap=\"#M\"></a>"
                  "<map name=\"m\"><area shape=rect coords=\"0,0,5,11\" href=left.htm>"
                  "<area shape=rect coords=\"6,0,11,11\" href=right.htm target=_self></map>"
                  "</body></html>");
    dir.write("left.htm", "<html><body>left</body></html>");
    dir.write("right.htm", "<html><body>right</body></html>");
    ASSERT_TRUE(view.navigate(dir / "map.htm"));
    std::optional<Rect> img = view.page()->elementRect("img");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->size(), (Size{12, 12}));
    auto at = [&](int x, int y) { return onScreen(view, img->topLeft() + Point{x, y}); };
    // Pressed on one area and released on the other: nothing, and not the
    // link around the picture either.
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, at(2, 2)));
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, at(9, 2)));
    ui.runFor(0);
    EXPECT_TRUE(endsWith(view.location(), "map.htm")) << view.location();
    // The map's name matches whatever its case; no target loads in place.
    click(at(2, 2));
    EXPECT_TRUE(endsWith(view.location(), "left.htm")) << view.location();
    ASSERT_TRUE(view.navigate(dir / "map.htm"));
    click(at(9, 9));
    EXPECT_TRUE(endsWith(view.location(), "right.htm")) << view.location();
}

TEST_F(FramesViewTest, PointerShapeOverLinksAreasAndBars) {
    ASSERT_TRUE(view.navigate(kPeriod + "glossary.htm"));
    HtmlView* main = view.findFrame("main");
    ASSERT_TRUE(main && main->page());
    struct Case {
        const char* what;
        Point screen;
        CursorShape shape;
    };
    std::optional<Rect> bold = main->page()->elementRect("b");
    ASSERT_TRUE(bold);
    const std::vector<Case> cases = {
        {"linked area", letterBar(10, 10), CursorShape::Hand},
        {"nohref area", letterBar(40, 220), CursorShape::Arrow},
        {"picture outside every area", letterBar(2, 243), CursorShape::Arrow},
        {"plain text", onScreen(*main, bold->center()), CursorShape::Arrow},
        {"another linked area", letterBar(40, 300), CursorShape::Hand},
        // The bar beside a noresize frame cannot be dragged.
        {"fixed divider", view.clientToScreen({101, 200}), CursorShape::Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(c.screen);
        EXPECT_EQ(backend.cursor(), c.shape);
        EXPECT_EQ(ui.cursorShape(), c.shape);
    }

    // A text link, and a bar that can be dragged.
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    HtmlView* letters = view.findFrame("letters");
    ASSERT_TRUE(letters && letters->page());
    std::optional<Rect> link = letters->page()->elementRect("a[href=\"beta.html\"]");
    ASSERT_TRUE(link);
    moveTo(onScreen(*letters, link->center()));
    EXPECT_EQ(backend.cursor(), CursorShape::Hand);
    moveTo(view.clientToScreen({122, 200}));
    EXPECT_EQ(backend.cursor(), CursorShape::SizeWestEast);
    HtmlView* header = view.findFrame("header");
    ASSERT_TRUE(header);
    Rect headerRect = header->rect();
    moveTo(header->parentView()->clientToScreen({200, headerRect.bottom + 2}));
    EXPECT_EQ(backend.cursor(), CursorShape::SizeNorthSouth);
}

TEST_F(FramesViewTest, DraggingABarSharesTheRoomAnew) {
    ASSERT_TRUE(view.navigate(kDir + "frames.html"));
    HtmlView* letters = view.findFrame("letters");
    ASSERT_TRUE(letters);
    EXPECT_EQ(letters->rect(), (Rect{0, 0, 120, 400}));
    Point grab = view.clientToScreen({122, 200});
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseMove, grab));
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, grab));
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseMove, grab + Point{40, 0}));
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, grab + Point{40, 0}));
    ui.runFor(0);
    EXPECT_EQ(letters->rect(), (Rect{0, 0, 160, 400}));
    EXPECT_EQ(view.findFrame("header")->parentView()->rect().left, 166);
    // Not past the other frame's edge.
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseDown, grab + Point{40, 0}));
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseMove, {2000, 200}));
    backend.queueEvent(InputEvent::pointer(InputEvent::Kind::MouseUp, {2000, 200}));
    ui.runFor(0);
    EXPECT_EQ(letters->rect(), (Rect{0, 0, 594, 400}));

    // The glossary's letter bar is noresize: its bar stays.
    ASSERT_TRUE(view.navigate(kPeriod + "glossary.htm"));
    HtmlView* bar = view.findFrame("bar");
    ASSERT_TRUE(bar);
    Rect before = bar->rect();
    backend.queueEvent(
        InputEvent::pointer(InputEvent::Kind::MouseDown, view.clientToScreen({101, 50})));
    backend.queueEvent(
        InputEvent::pointer(InputEvent::Kind::MouseMove, view.clientToScreen({200, 50})));
    backend.queueEvent(
        InputEvent::pointer(InputEvent::Kind::MouseUp, view.clientToScreen({200, 50})));
    ui.runFor(0);
    EXPECT_EQ(bar->rect(), before);
}

TEST_F(FramesViewTest, DividersAreDrawnRaisedOrNotAtAll) {
    dir.write("a.htm", "<html><body bgcolor=\"#ff0000\"></body></html>");
    struct Case {
        const char* set;
        bool bar;
    };
    const Case cases[] = {
        {"<frameset cols=\"100,*\">", true},
        {"<frameset cols=\"100,*\" border=4>", true},
        {"<frameset cols=\"100,*\" frameborder=0>", false},
        {"<frameset cols=\"100,*\" border=0>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        dir.write("set.htm", std::string(c.set) + "<frame src=a.htm><frame src=a.htm></frameset>");
        ASSERT_TRUE(view.navigate(dir / "set.htm"));
        ui.runFor(0);
        const Surface& screen = ui.screen();
        Pixel red = makePixel(255, 0, 0);
        EXPECT_EQ(screen.pixel(99, 200), red);
        if (c.bar) {
            // Lit on its left, shaded on its right, the button face between.
            EXPECT_EQ(screen.pixel(100, 200), makePixel(255, 255, 255));
            if (view.framesetGeometry().cells[1].left - 100 >= 6) {
                EXPECT_EQ(screen.pixel(102, 200), makePixel(192, 192, 192));
            }
            EXPECT_EQ(screen.pixel(view.framesetGeometry().cells[1].left - 1, 200),
                      makePixel(0, 0, 0));
            EXPECT_EQ(screen.pixel(view.framesetGeometry().cells[1].left, 200), red);
        } else {
            EXPECT_EQ(screen.pixel(100, 200), red);
        }
    }
}

} // namespace
