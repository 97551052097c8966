// Pages written for the browser control of around 2000, laid out as it laid
// them out: each case a small page and where one of its boxes must stand.

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_page.h"
#include "platform/web/html_render.h"
#include "platform/web/html_view.h"
#include "platform/web/period_controls.h"
#include "support/temp_dir.h"

#include <climits>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace platform;

const std::string kDir = std::string(RELIGION_FIXTURES) + "/html/";

enum class Edge { Left, Top, Right, Bottom, Width, Height, MiddleY };

int edgeOf(const Rect& r, Edge e) {
    switch (e) {
    case Edge::Left:
        return r.left;
    case Edge::Top:
        return r.top;
    case Edge::Right:
        return r.right;
    case Edge::Bottom:
        return r.bottom;
    case Edge::Width:
        return r.width();
    case Edge::Height:
        return r.height();
    case Edge::MiddleY:
        return (r.top + r.bottom) / 2;
    }
    return 0;
}

struct Case {
    const char* name;
    std::string html;
    // The content box of #a, measured at `edge`, less that of #b when `relative`.
    Edge edge;
    int min;
    int max;
    bool relative = false;
    Edge otherEdge = Edge::Left;
};

std::optional<int> measure(const Case& c) {
    std::unique_ptr<HtmlPage> page = HtmlPage::create(c.html, kDir + "period_case.htm");
    if (!page || !page->layout({640, 480}))
        return std::nullopt;
    std::optional<Rect> a = page->elementRect("#a");
    if (!a)
        return std::nullopt;
    int value = edgeOf(*a, c.edge);
    if (c.relative) {
        std::optional<Rect> b = page->elementRect("#b");
        if (!b)
            return std::nullopt;
        value -= edgeOf(*b, c.otherEdge);
    }
    return value;
}

// The body's margin is 8 and its content 624 wide in a 640 viewport.
TEST(PeriodHtml, BoxesStandWhereTheBrowserOfTheTimePutThem) {
    const int placeholderWidth = imagePlaceholderSize("Εικόνα").cx;
    const Case cases[] = {
        // Cells: spacing, padding and borders from the table's attributes.
        {"default cell", "<table><tr><td id=a>x</td></tr></table>", Edge::Left, 11, 11},
        {"cellpadding 3", "<table cellpadding=3 cellspacing=0><tr><td id=a>x</td></tr></table>",
         Edge::Left, 11, 11},
        {"cellpadding 3 top",
         "<table cellpadding=\"3\" cellspacing=\"0\"><tr><td id=a>x</td></tr></table>", Edge::Top,
         11, 11},
        {"cellspacing 6", "<table cellspacing=6 cellpadding=0><tr><td id=a>x</td></tr></table>",
         Edge::Left, 14, 14},
        {"border 4", "<table border=4 cellspacing=0 cellpadding=0><tr><td id=a>x</td></tr></table>",
         Edge::Left, 13, 13},
        {"bare border",
         "<table border cellspacing=0 cellpadding=0><tr><td id=a>x</td></tr></table>", Edge::Left,
         10, 10},
        {"bordercolor",
         "<table border=2 bordercolor=red cellspacing=0 cellpadding=0><tr><td "
         "id=a>x</td></tr></table>",
         Edge::Left, 11, 11},
        {"inner table has no border of the outer one",
         "<table border=3 cellspacing=0 cellpadding=0><tr><td><table cellspacing=0 cellpadding=0>"
         "<tr><td id=a>x</td></tr></table></td></tr></table>",
         Edge::Left, 12, 12},
        {"cell height counts its padding",
         "<table cellpadding=3 cellspacing=0><tr><td id=a height=60>x</td></tr></table>",
         Edge::Height, 54, 54},
        {"cell height counts its border",
         "<table border=1 cellpadding=3 cellspacing=0><tr><td id=a height=60>x</td></tr></table>",
         Edge::Height, 52, 52},
        {"center does not reach the text of cells",
         "<center><table><tr><td id=b width=300><span id=a>x</span></td></tr></table></center>",
         Edge::Left, 0, 0, true, Edge::Left},
        // Tables centred or pushed right by what stands around them.
        {"center", "<center><table id=a width=100><tr><td>x</td></tr></table></center>", Edge::Left,
         270, 270},
        {"div align=center",
         "<div align=center><table id=a width=100><tr><td>x</td></tr></table></div>", Edge::Left,
         270, 270},
        {"p align=center", "<p align=center><table id=a width=100><tr><td>x</td></tr></table></p>",
         Edge::Left, 270, 270},
        {"table align=center", "<table id=a align=center width=100><tr><td>x</td></tr></table>",
         Edge::Left, 270, 270},
        {"td align=center",
         "<table width=400 cellspacing=0 cellpadding=0><tr><td align=center>"
         "<table id=a width=100><tr><td>x</td></tr></table></td></tr></table>",
         Edge::Left, 158, 158},
        {"div align=right",
         "<div align=right><table id=a width=100><tr><td>x</td></tr></table></div>", Edge::Left,
         532, 532},
        {"table align=right", "<table id=a align=right width=100><tr><td>x</td></tr></table>",
         Edge::Left, 532, 532},
        {"own align wins",
         "<center><table id=a align=left width=100><tr><td>x</td></tr></table></center>",
         Edge::Left, 8, 8},
        // <br clear>.
        {"br clear=all",
         "<img src=red.png align=left width=50 height=100>x<br clear=all><span id=a>y</span>",
         Edge::Top, 108, 112},
        {"br clear=left",
         "<img src=red.png align=left width=50 height=100>x<br clear=left><span id=a>y</span>",
         Edge::Top, 108, 112},
        {"br clear=right",
         "<img src=red.png align=right width=50 height=100>x<br clear=right><span id=a>y</span>",
         Edge::Top, 108, 112},
        {"plain br", "<img src=red.png align=left width=50 height=100>x<br><span id=a>y</span>",
         Edge::Top, 9, 40},
        // Pictures: margins, vertical alignment, the missing-picture box.
        {"hspace", "<img id=a src=red.png hspace=10 vspace=5>", Edge::Left, 18, 18},
        {"vspace", "<img id=a src=red.png hspace=10 vspace=5>", Edge::Top, 13, 13},
        {"align=top", "<img id=b src=red.png width=16 height=60><img id=a src=red.png align=top>",
         Edge::Top, 0, 0, true, Edge::Top},
        {"align=texttop",
         "<img id=b src=red.png width=16 height=60>x<img id=a src=red.png align=texttop>",
         Edge::Top, 40, 56, true, Edge::Top},
        {"align=bottom",
         "<img id=b src=red.png width=16 height=60><img id=a src=red.png align=bottom>",
         Edge::Bottom, 0, 0, true, Edge::Bottom},
        {"align=middle",
         "<img id=b src=red.png width=16 height=60><img id=a src=red.png align=middle>",
         Edge::MiddleY, -12, 0, true, Edge::Bottom},
        {"align=absmiddle",
         "<img id=b src=red.png width=16 height=60><img id=a src=red.png align=absmiddle>",
         Edge::MiddleY, -12, 0, true, Edge::Bottom},
        {"missing picture keeps its size", "<img id=a src=nothere.gif width=120 height=40 alt=x>",
         Edge::Width, 120, 120},
        {"missing picture sized by alt", "<img id=a src=nothere.gif alt=\"Εικόνα\">", Edge::Width,
         placeholderWidth, placeholderWidth},
        {"missing picture without alt", "<img id=a src=nothere.gif>", Edge::Height, 20, 30},
        // Fonts: <basefont> and the faces of the time named with their script.
        {"basefont",
         "<basefont size=5><span id=a>Mmmm</span><font size=5><span id=b>Mmmm</span></font>",
         Edge::Width, 0, 0, true, Edge::Width},
        {"basefont and +1",
         "<basefont size=5><font size=+1><span id=a>Mmmm</span></font>"
         "<font size=6><span id=b>Mmmm</span></font>",
         Edge::Width, 0, 0, true, Edge::Width},
        {"basefont face",
         "<basefont face=\"Arial Greek\"><span id=a>Mmmm</span>"
         "<font face=Arial><span id=b>Mmmm</span></font>",
         Edge::Width, 0, 0, true, Edge::Width},
        {"Times New Roman Greek",
         "<font face=\"Times New Roman Greek\"><span id=a>Mmmm Ωω</span></font>"
         "<font face=\"Times New Roman\"><span id=b>Mmmm Ωω</span></font>",
         Edge::Width, 0, 0, true, Edge::Width},
        {"Arial CE",
         "<font face=\"Arial CE\"><span id=a>Mmmm Ωω</span></font>"
         "<font face=\"Arial\"><span id=b>Mmmm Ωω</span></font>",
         Edge::Width, 0, 0, true, Edge::Width},
        // Rules.
        {"hr size noshade", "<hr id=a size=10 noshade>", Edge::Height, 8, 8},
        {"hr width align=right", "<hr id=a size=4 width=100 align=right>", Edge::Left, 530, 532},
        {"hr width align=left", "<hr id=a size=4 width=100 align=left>", Edge::Left, 8, 10},
        // Body margins, in both browsers' names.
        {"leftmargin", "<body leftmargin=0 topmargin=0><div id=a>x</div>", Edge::Left, 0, 0},
        {"topmargin", "<body leftmargin=0 topmargin=0><div id=a>x</div>", Edge::Top, 0, 0},
        {"marginwidth", "<body marginwidth=20 marginheight=5><div id=a>x</div>", Edge::Left, 20,
         20},
        {"marginwidth right", "<body marginwidth=20 marginheight=5><div id=a>x</div>", Edge::Right,
         620, 620},
        {"marginheight", "<body marginwidth=20 marginheight=5><div id=a>x</div>", Edge::Top, 5, 5},
        // Form controls take the size of the controls of the time.
        {"text field height", "<input id=a type=text size=10>", Edge::Height, 22, 22},
        {"checkbox", "<input id=a type=checkbox checked>", Edge::Width, 13, 13},
        {"checkbox margin", "<input id=a type=checkbox checked>", Edge::Left, 12, 12},
        {"radio", "<input id=a type=radio>", Edge::Height, 13, 13},
        {"submit", "<input id=a type=submit value=\"Αποστολή\">", Edge::Height, 23, 23},
        {"select", "<select id=a><option>Ένα<option selected>Δύο</select>", Edge::Height, 21, 21},
        {"select list", "<select id=a size=4><option>Ένα<option>Δύο</select>", Edge::Height, 60,
         60},
        {"hidden takes no room", "<input type=hidden><span id=a>x</span>", Edge::Left, 8, 8},
        {"textarea", "<textarea id=a cols=30 rows=4>Κείμενο</textarea>", Edge::Height, 60, 60},
    };
    for (const Case& c : cases) {
        std::optional<int> v = measure(c);
        EXPECT_TRUE(v) << c.name << ": no box";
        if (!v)
            continue;
        EXPECT_GE(*v, c.min) << c.name;
        EXPECT_LE(*v, c.max) << c.name;
        if (*v < c.min || *v > c.max)
            ADD_FAILURE() << c.name << ": " << *v;
    }
}

} // namespace

namespace {

// The pixels left of an item (where its marker is drawn), as rendered.
std::vector<Pixel> markerOf(const std::string& html) {
    std::string path = testing::TempDir() + "/period_list.htm";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return {};
    std::fwrite(html.data(), 1, html.size(), f);
    std::fclose(f);
    std::unique_ptr<HtmlPage> page = HtmlPage::create(html, path);
    std::optional<HtmlRendering> r = renderHtml(path, 320, 240);
    if (!page || !page->layout({320, 240}) || !r)
        return {};
    std::optional<Rect> item = page->elementRect("#a");
    if (!item)
        return {};
    std::vector<Pixel> out;
    for (int y = item->top; y < item->bottom; ++y)
        for (int x = 0; x < item->left; ++x)
            out.push_back(r->surface.pixel(x, y));
    return out;
}

TEST(PeriodHtml, ListsNumberFromTheirTypeAndStart) {
    struct Case {
        const char* name;
        std::string list;   // its item #a ...
        std::string sameAs; // ... is marked as this list's item #a
        std::string unlike; // ... and not as this one's
    };
    const Case cases[] = {
        {"start", "<ol start=3><li id=a>x</ol>", "<ol><li>x<li>x<li id=a>x</ol>",
         "<ol><li id=a>x</ol>"},
        {"letters", "<ol type=a start=3><li id=a>x</ol>", "<ol type=a><li>x<li>x<li id=a>x</ol>",
         "<ol type=A start=3><li id=a>x</ol>"},
        {"roman", "<ol type=I><li>x<li>x<li>x<li id=a>x</ol>", "<ol type=I start=4><li id=a>x</ol>",
         "<ol type=i start=4><li id=a>x</ol>"},
        {"li value", "<ol><li>x<li value=9>x<li id=a>x</ol>", "<ol start=10><li id=a>x</ol>",
         "<ol start=3><li id=a>x</ol>"},
        {"square", "<ul type=square><li id=a>x</ul>",
         "<ul style=\"list-style-type:square\"><li id=a>x</ul>", "<ul><li id=a>x</ul>"},
        {"item type", "<ul><li id=a type=circle>x</ul>",
         "<ul style=\"list-style-type:circle\"><li id=a>x</ul>", "<ul><li id=a>x</ul>"},
    };
    for (const Case& c : cases) {
        std::vector<Pixel> marker = markerOf(c.list);
        EXPECT_FALSE(marker.empty()) << c.name;
        EXPECT_EQ(marker, markerOf(c.sameAs)) << c.name;
        EXPECT_NE(marker, markerOf(c.unlike)) << c.name;
    }
}

} // namespace

namespace {

TEST(PeriodHtml, BodyScrollNoShowsNoScrollBar) {
    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window host;
    ASSERT_TRUE(host.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
    testsupport::TempDir dir;
    std::string tall;
    for (int i = 0; i < 80; ++i)
        tall += "<p>Γραμμή</p>";
    const std::pair<std::string, bool> cases[] = {
        {"<body scroll=no>" + tall, false},
        {"<body scroll=NO>" + tall, false},
        {"<body scroll=yes>" + tall, true},
        {"<body>" + tall, true},
    };
    for (const auto& [page, bar] : cases) {
        platform::OwnedWindow<HtmlView> view;
        ASSERT_TRUE(view.create(host, {10, 10, 300, 200}, kStyleChild | kStyleVisible));
        ASSERT_TRUE(view.navigate(dir.write("tall.htm", page)));
        EXPECT_EQ(view.hasScrollBar(kScrollBarVertical), bar) << page.substr(0, 20);
    }
}

} // namespace
